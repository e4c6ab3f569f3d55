/*
 * Chooses what the first argument asks for and turns the outcome into an exit status. A command
 * name hands the whole argv to RunCommandLine; another word goes to ProgramOption, which answers
 * help or version or reports the word with status 2. Both write to the same OutputSink, closed
 * before the status is returned, so that a failed write at either stage ends in status 1.
 */
#include "cli/framework/program_arguments.h"

#include <new>

#include "cli/framework/command_line.h"
#include "cli/framework/help_format.h"
#include "cli/framework/suggestion.h"
#include "text/escaped_text.h"
#include "version.h"

namespace zx {

namespace {

constexpr std::string_view kProgram = "zephrolantimax";

// --help (-h) and --version (-V), alone; 2 for anything else, with the
// command or option the word most likely meant.
int ProgramOption(int argc, const char* const* argv, std::string_view usage, OutputSink& out,
                  std::ostream& err) {
  const std::string_view first = argv[1];
  const bool help = first == "--help" || first == "-h";
  if (help || first == "--version" || first == "-V") {
    // argc counts the program's name, so --help alone makes 2 and a third entry is the stray one
    // to quote.
    if (argc > 2) {
      err << kProgram << ": " << first << " takes no argument: unexpected " << Quoted(argv[2])
          << " (try --help)\n";
      return 2;
    }
    if (help) {
      out.Write(FittedLines(std::string(usage) + CommandSummary()));
    } else {
      out.Write(std::string(kProgram) + " " + kVersion + "\n");
    }
    return 0;
  }
  const bool option = first.starts_with("-");
  // The leading dash picks the list: '--versoin' is compared with the four options, 'sise' with
  // the command names.
  const std::vector<std::string> names =
      option ? std::vector<std::string>{"--help", "-h", "--version", "-V"} : CommandNames();
  const std::string nearest = NearestName(first, names, SuggestionReach(first));
  err << kProgram << ": unknown " << (option ? "option " : "command ") << Quoted(first);
  if (!nearest.empty()) err << "; did you mean " << Quoted(nearest) << "?";
  err << " (try --help)\n";
  return 2;
}

}  // namespace

int RunProgramArguments(int argc, const char* const* argv, std::string_view usage, OutputSink& out,
                        std::ostream& err, std::istream& in) {
  try {
    const int status = IsCommandName(argv[1]) ? RunCommandLine(argc, argv, out, err, in)
                                              : ProgramOption(argc, argv, usage, out, err);
    // Closing stays inside the try: a write error found only now must replace the status already
    // computed.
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
  // These pointers borrow from kProgram, a literal and so null-terminated, and from args, which
  // must stay unchanged during the call.
  std::vector<const char*> argv = {kProgram.data()};
  for (const std::string& arg : args) argv.push_back(arg.c_str());
  return RunProgramArguments(static_cast<int>(argv.size()), argv.data(), usage, out, err, in);
}

}  // namespace zx
