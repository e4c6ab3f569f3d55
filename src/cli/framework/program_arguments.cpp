#include "cli/framework/program_arguments.h"

#include <new>

#include "cli/framework/command_line.h"
#include "text/escaped_text.h"
#include "version.h"

namespace zx {

namespace {

constexpr std::string_view kProgram = "zephrolantimax";

// --help and --version, alone; 2 for anything else.
int ProgramOption(int argc, const char* const* argv, std::string_view usage, OutputSink& out,
                  std::ostream& err) {
  const std::string_view first = argv[1];
  if (first == "--help" || first == "--version") {
    if (argc > 2) {
      err << kProgram << ": " << first << " takes no argument: unexpected " << Quoted(argv[2])
          << " (try --help)\n";
      return 2;
    }
    if (first == "--help") {
      out.Write(usage);
      out.Write(CommandSummary());
    } else {
      out.Write(std::string(kProgram) + " " + kVersion + "\n");
    }
    return 0;
  }
  err << kProgram << ": unknown argument " << Quoted(first) << " (try --help)\n";
  return 2;
}

}  // namespace

int RunProgramArguments(int argc, const char* const* argv, std::string_view usage, OutputSink& out,
                        std::ostream& err, std::istream& in) {
  try {
    const int status = IsCommandName(argv[1]) ? RunCommandLine(argc, argv, out, err, in)
                                              : ProgramOption(argc, argv, usage, out, err);
    out.Close();
    return status;
  } catch (const OutputError& failed) {
    if (!failed.ReaderGone()) err << kProgram << ": write error: " << failed.what() << '\n';
  } catch (const std::bad_alloc&) {
    err << kProgram << ": out of memory\n";
  }
  return 1;
}

int RunProgramArguments(const std::vector<std::string>& args, std::string_view usage,
                        OutputSink& out, std::ostream& err, std::istream& in) {
  std::vector<const char*> argv = {kProgram.data()};
  for (const std::string& arg : args) argv.push_back(arg.c_str());
  return RunProgramArguments(static_cast<int>(argv.size()), argv.data(), usage, out, err, in);
}

}  // namespace zx
