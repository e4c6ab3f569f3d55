#pragma once

// Where a command's output goes: text appended in pieces and handed on in
// blocks, every write checked. A command marks the end of each record (a row,
// a case) so that a reader at a terminal sees each as it is answered, and a
// reader at a pipe within a moment; at a pipe or file the output otherwise
// goes in blocks. Close hands on the rest and closes the output; a write that
// fails throws OutputError, and the command stops at once.
//
// The real sink writes a file descriptor (standard output): with the
// printers, the only code of the program that writes one. The in-memory sink
// keeps the text, for tests.

#include <chrono>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zx {

// The output cannot be written. ReaderGone: the reader of a pipe has gone
// (EPIPE), which is no error to report; otherwise what() says why.
class OutputError : public std::runtime_error {
 public:
  OutputError(bool gone, const std::string& why) : std::runtime_error(why), readerGone(gone) {}
  bool ReaderGone() const { return readerGone; }

 private:
  bool readerGone;
};

class OutputSink {
 public:
  // Held text is handed on once it reaches this size.
  static constexpr std::size_t kBlock = std::size_t{16} * 1024;
  // At the end of a record, held text older than this is handed on. The
  // clock is read at the end of every record while records come slowly, and
  // of every so many, up to kMostUntimed, while they come fast (a sweep of
  // a million cases reads it a few thousand times, not a million).
  static constexpr std::chrono::milliseconds kMostDelay{100};
  static constexpr int kMostUntimed = 256;

  OutputSink(const OutputSink&) = delete;
  OutputSink& operator=(const OutputSink&) = delete;
  virtual ~OutputSink() = default;

  void Write(std::string_view text);
  void EndOfRecord();
  // Hands on what is held now: before waiting for more input, so that what
  // has been answered does not wait with it. Throws OutputError.
  void Flush() { DeliverHeld(); }
  // Whether the output is a terminal, where text from outside is shown
  // escaped.
  bool ToTerminal() const { return lineByLine; }
  // Hands on what is held and closes the output. Throws OutputError.
  void Close();

 protected:
  // recordByRecord: the output is a terminal, and every record is handed on
  // at its end.
  explicit OutputSink(bool recordByRecord) : lineByLine(recordByRecord) {}

  // Writes all of the bytes, or throws OutputError.
  virtual void Deliver(std::string_view bytes) = 0;
  // Closes the output after the last delivery; throws OutputError.
  virtual void Finish() {}

 private:
  void DeliverHeld();

  bool lineByLine;
  std::string held;
  std::chrono::steady_clock::time_point heldSince;
  std::chrono::steady_clock::time_point lastTimed;
  int timedEvery = 1;  // records from one reading of the clock to the next
  int untilTimed = 1;  // records until the next reading
};

// Standard output or another open descriptor, written with write(2). Output
// to a terminal goes record by record. Close closes the descriptor, which
// reports a write error the file system found late.
class DescriptorSink : public OutputSink {
 public:
  explicit DescriptorSink(int descriptor);

 private:
  void Deliver(std::string_view bytes) override;
  void Finish() override;

  int fd;
};

// The text in memory.
class StringSink : public OutputSink {
 public:
  StringSink() : OutputSink(false) {}
  // All that was handed on, and once closed all that was written.
  const std::string& Text() const { return text; }

 private:
  void Deliver(std::string_view bytes) override { text.append(bytes); }

  std::string text;
};

}  // namespace zx
