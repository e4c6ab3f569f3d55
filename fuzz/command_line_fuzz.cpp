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

#include "cli/framework/program_arguments.h"
#include "console/output_sink.h"
#include "fuzz_failure.h"

namespace {

using zx::fuzz::Fail;
using zx::fuzz::IsShowable;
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

// Whether the arguments give plot an output file other than "-": --output
// in any form, or a short option run ("-o", "-oFILE", "-ho FILE") holding o.
bool NamesAFile(const std::vector<std::string>& args) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool next = i + 1 < args.size() && args[i + 1] == "-";
    if (arg.rfind("--output", 0) == 0) {
      if (arg == "--output=-" || (arg == "--output" && next)) continue;
      return true;
    }
    if (arg.size() < 2 || arg[0] != '-' || arg[1] == '-') continue;
    if (arg.find('o') == std::string::npos || arg == "-o-" || (arg == "-o" && next)) continue;
    return true;
  }
  return false;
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
  // plot -o writes files; the arguments may name only standard output.
  if (NamesAFile(args)) return 0;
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
  if (!IsShowable(out.Text(), true)) Fail("the output is showable", Printable(out.Text()));
  if (!IsShowable(err.str(), true)) Fail("the message is showable", Printable(err.str()));
  return 0;
}
