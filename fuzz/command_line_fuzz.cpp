// A command line as the program takes it, any bytes at all: the input is the
// arguments, one a line. Every command, option and value goes through the
// parser, the sweep, the engine or the screens' walks and the writers.
//
// The run ends with status 0, 1 or 2; a usage error (2) writes nothing on
// the output and one message on the error stream, led by the program's
// name; the output and the error stream are showable text (valid UTF-8,
// no control character but the line end), whatever bytes the arguments
// hold. The reader stops after a few records, as `head` would, so that a
// sweep of any size ends at once.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/program_arguments.h"
#include "console/output_sink.h"
#include "fuzz_failure.h"

namespace {

using zx::fuzz::Fail;
using zx::fuzz::Printable;

// Takes kMostRecords records, then goes away like the reader of a pipe.
class ImpatientSink : public zx::OutputSink {
 public:
  ImpatientSink() : OutputSink(true) {}
  const std::string& Text() const { return text; }

 private:
  static constexpr int kMostRecords = 20;

  void Deliver(std::string_view bytes) override {
    if (++records > kMostRecords) throw zx::OutputError(true, "Broken pipe");
    text.append(bytes);
  }

  std::string text;
  int records = 0;
};

// Valid UTF-8 without a control character but the line end, C1 included.
bool IsShowable(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if ((lead < 0x20 && lead != '\n') || lead == 0x7F) return false;
    if (lead < 0x80) {
      ++i;
      continue;
    }
    std::size_t length = 0;
    std::uint32_t code = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
      code = lead & 0x1FU;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      code = lead & 0x0FU;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      code = lead & 0x07U;
    } else {
      return false;
    }
    if (text.size() - i < length) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto byte = static_cast<unsigned char>(text[i + k]);
      if ((byte & 0xC0U) != 0x80) return false;
      code = (code << 6) | (byte & 0x3FU);
    }
    const std::uint32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF) || code <= 0x9F) {
      return false;
    }
    i += length;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> args;
  std::size_t from = 0;
  while (from <= text.size() && args.size() < 32) {
    const std::size_t end = text.find('\n', from);
    args.push_back(text.substr(from, end == std::string::npos ? std::string::npos : end - from));
    if (end == std::string::npos) break;
    from = end + 1;
  }
  // --input reads files; the arguments may name only standard input.
  for (const std::string& arg : args) {
    if (arg.rfind("--input", 0) == 0 && arg != "--input" && arg != "--input=-") return 0;
  }
  for (std::size_t i = 0; i + 1 < args.size(); ++i) {
    if (args[i] == "--input" && args[i + 1] != "-") return 0;
  }
  ImpatientSink out;
  std::ostringstream err;
  std::istringstream in("erlangs,gos\n5,0.01\n");
  const int status = zx::RunProgramArguments(args, "Usage: zephrolantimax\n", out, err, in);
  if (status < 0 || status > 2) Fail("the status is 0, 1 or 2", Printable(text));
  if (status == 2) {
    if (!out.Text().empty()) Fail("a usage error writes no output", Printable(text));
    if (err.str().rfind("zephrolantimax", 0) != 0) {
      Fail("a usage error names the program", Printable(err.str()));
    }
  }
  if (!IsShowable(out.Text())) Fail("the output is showable", Printable(out.Text()));
  if (!IsShowable(err.str())) Fail("the message is showable", Printable(err.str()));
  return 0;
}
