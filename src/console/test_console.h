#pragma once

// The console tests run the program on: keys are scripted in advance, pauses
// take no time but are recorded, tones and bells are logged and the printer
// keeps its jobs in memory. A script that runs dry ends the run at once with
// ScriptExhausted, so a test never hangs waiting for a key.

#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"

namespace zx {

class ScriptExhausted : public std::logic_error {
 public:
  ScriptExhausted() : std::logic_error("the test's key script ran dry") {}
};

class MemoryPrinter : public Printer {
 public:
  void Print(const PrintJob& job) override;
  // The next `count` jobs fail with PrinterFault before any line is kept.
  void FailNext(int count) { failures_ = count; }
  const std::vector<PrintJob>& jobs() const { return jobs_; }
  int failed_jobs() const { return failed_; }

 private:
  std::vector<PrintJob> jobs_;
  int failures_ = 0;
  int failed_ = 0;
};

class TestConsole : public Console {
 public:
  struct ToneEvent {
    std::string name;
    int hertz;
    double ticks;
  };

  // Appends keys to the script: Type("12\r") types 1, 2 and Enter; text is
  // code page 437 bytes.
  TestConsole& Type(std::string_view text);
  TestConsole& Press(int key);
  std::size_t keys_left() const { return keys_.size(); }

  int ReadKey() override;
  std::optional<int> PollKey() override;
  void Play(const Tone& tone) override;
  void Bell() override { ++bells_; }
  void Pause(int seconds) override;
  Printer& printer() override { return printer_; }
  MemoryPrinter& memory_printer() { return printer_; }

  const std::vector<ToneEvent>& tones() const { return tones_; }
  // How many times the named tone was played; clears nothing.
  int CountTones(std::string_view name) const;
  void ClearTones() { tones_.clear(); }
  int bells() const { return bells_; }
  const std::vector<int>& pauses() const { return pauses_; }
  // Seconds the virtual clock has advanced.
  int elapsed_seconds() const { return elapsed_; }

  // Reading the screen: row text (code page 437 bytes), text at a place, colours.
  std::string Row(int row) const { return screen().RowText(row); }
  std::string Text(int row, int col, int count) const { return screen().TextAt(row, col, count); }
  int Fg(int row, int col) const { return screen().At(row, col).fg; }
  int Bg(int row, int col) const { return screen().At(row, col).bg; }

 private:
  std::deque<int> keys_;
  std::vector<ToneEvent> tones_;
  std::vector<int> pauses_;
  MemoryPrinter printer_;
  int bells_ = 0;
  int elapsed_ = 0;
};

}  // namespace zx
