// Command lines the program cannot take: each names the option on the error
// stream, writes nothing on the output and exits with status 2.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/framework/cli_test_run.h"

namespace zx {
namespace {

using testing::CliRun;
using testing::RunCli;

TEST(UsageErrors, NameTheOptionAndExitWithTwo) {
  struct Case {
    // The arguments after the program's name. The first must be the command, because the check of
    // the message's prefix below builds on it.
    std::vector<std::string> args;
    // Searched for anywhere in the message, so a case fixes as much of the wording as it needs:
    // '--gos: 0 is refused' leaves the reason open, and a bare '--format' asks only that the
    // option be mentioned.
    std::string names;  // in the message
  } cases[] = {
      {{"size", "erlang-b", "--erlangs", "1", "--gos", "0.01", "--bogus", "3"}, "--bogus"},
      {{"size", "erlang-b", "--gos", "0.01"}, "a load is needed: --erlangs, --ccs, or --calls"},
      {{"size", "erlang-b", "--erlangs", "1", "--ccs", "36", "--gos", "0.01"},
       "--erlangs and --ccs are two loads"},
      {{"table", "poisson", "--erlangs", "1", "--calls", "5", "--gos", "0.01"},
       "--erlangs and --calls are two loads"},
      {{"size", "erlang-b", "--erlangs", "1", "--gos", "1"},
       "--gos: 1 is refused: must be greater than 0 and less than 1"},
      {{"size", "erlang-b", "--erlangs", "1", "--gos", "0.01,0"}, "--gos: 0 is refused"},
      {{"delay", "--erlangs", "2", "--t", "0.2,0.1"}, "--t: the t values must rise"},
      {{"delay", "--erlangs", "2", "--t", "0.1,0.1"}, "--t: the t values must rise"},
      {{"delay", "--erlangs", "2", "--t", "0.1:0.8:0.1"}, "--t: at most 7 t values"},
      {{"delay", "--erlangs", "2", "--t", "10", "--classic"}, "--t: 10 is refused"},
      {{"delay", "--erlangs", "2"}, "--t is needed"},
      {{"size", "erlang-b", "--erlangs", "1"}, "--gos is needed"},
      {{"size", "erlang-b", "--calls", "1000", "--days", "5", "--busy-percent", "10", "--gos",
        "0.01"},
       "--calls needs --holding-minutes or --holding-seconds"},
      {{"size", "erlang-b", "--calls", "1000", "--days", "5", "--busy-percent", "10",
        "--holding-minutes", "3", "--holding-seconds", "180", "--gos", "0.01"},
       "two holding times"},
      {{"size", "erlang-b", "--days", "5", "--erlangs", "1", "--gos", "0.01"},
       "--days belongs to a load given by --calls"},
      {{"size", "erlang-b", "--calls", "1000", "--days", "5", "--busy-percent", "100.5",
        "--holding-minutes", "3", "--gos", "0.01"},
       "--busy-percent: 100.5 is refused"},
      {{"size", "erlang-b", "--erlangs", "-1", "--gos", "0.01"}, "--erlangs: -1 is refused"},
      {{"size", "erlang-b", "--erlangs", "12abc", "--gos", "0.01"},
       "--erlangs: '12abc' is not a number"},
      {{"size", "erlang-b", "--erlangs", "2:1:0.5", "--gos", "0.01"}, "--erlangs: the range"},
      {{"size", "erlang-b", "--erlangs", "1:2:0", "--gos", "0.01"}, "--erlangs: the step"},
      // A range is checked without being expanded: its first refused number
      // is named, however far into it.
      {{"size", "erlang-b", "--erlangs", "0:9223372036854775807:1", "--gos", "0.01"},
       "--erlangs: 0 is refused: must be greater than 0"},
      {{"size", "erlang-b", "--erlangs", "1", "--gos",
        "0.001:0.999999999999:0.000000000001,0.5:1.5:0.1"},
       "--gos: 1 is refused: must be greater than 0 and less than 1"},
      {{"size", "erlang-b", "--calls", "1000", "--days", "5", "--busy-percent",
        "0.5:9223372036854775:0.5", "--holding-minutes", "3", "--gos", "0.01"},
       "--busy-percent: 100.5 is refused"},
      {{"reverse", "erlang-b", "--gos", "0.01", "--circuits", "1:9223372036854775807:1,3:7:0.5",
        "--classic"},
       "--circuits: 3.5 is refused: must be a whole number of circuits"},
      {{"delay", "--erlangs", "2", "--t", "0.1:999999999:0.1"}, "--t: at most 7 t values"},
      {{"size", "erlang-b", "--erlangs", std::string(64 * 1024 + 1, '1'), "--gos", "0.01"},
       "--erlangs: longer than 65536 characters"},
      // What was given is quoted escaped.
      {{"size", "erlang-b", "--erlangs", "\x1B[2J\x9B", "--gos", "0.01"},
       "--erlangs: '\\x1B[2J\\x9B' is not a number"},
      {{"size", "erlang-c", "--erlangs", "1", "--gos", "0.01"},
       "--gos: size erlang-c takes no --gos"},
      {{"size", "erlang-x", "--erlangs", "1", "--gos", "0.01"}, "model: erlang-x not in"},
      {{"size", "--erlangs", "1", "--gos", "0.01"}, "model is required"},
      {{"size", "erlang-b", "--erlangs", "1", "--gos", "0.01", "--format", "xml"}, "--format"},
      {{"reverse", "erlang-b", "--gos", "0.01", "--circuits", "5.5", "--classic"},
       "--circuits: 5.5 is refused: must be a whole number of circuits"},
      {{"reverse", "erlang-c", "--gos", "0.01", "--t", "0", "--target", "0.1", "--circuits", "5"},
       "--gos: reverse erlang-c takes no --gos"},
      {{"reverse", "erlang-c", "--t", "0", "--target", "1", "--circuits", "5"},
       "--target: 1 is refused"},
      {{"reverse", "poisson", "--gos", "0.01"}, "--circuits is needed"},
      // The engine's models and options.
      {{"size", "extended-erlang-b", "--erlangs", "1", "--retry-percent", "100", "--gos", "0.01"},
       "--retry-percent: 100 is refused: must be at least 0 and less than 100"},
      {{"size", "engset", "--erlangs", "1", "--sources", "2.5", "--gos", "0.01"},
       "--sources: 2.5 is refused: must be a whole number of sources, from 1 to 1e9"},
      {{"size", "engset", "--erlangs", "1", "--gos", "0.01"}, "--sources is needed"},
      {{"size", "erlang-c", "--erlangs", "1", "--t", "0.1"}, "--target is needed"},
      {{"size", "erlang-b", "--erlangs", "1", "--gos", "0.01", "--sources", "20"},
       "--sources: size erlang-b takes no --sources"},
      {{"reverse", "engset", "--sources", "20", "--gos", "0.01", "--circuits", "2.5"},
       "--circuits: 2.5 is refused: must be a whole number of circuits"},
      {{"blocking", "erlang-b", "--erlangs", "1", "--circuits", "-1"},
       "--circuits: -1 is refused: must be at least 0"},
      {{"delay", "--erlangs", "2", "--t", "0.5,0.2"}, "--t: the t values must rise"},
      {{"size", "erlang-b", "--erlangs", "1:", "--gos", "0.01"}, "--erlangs: '' is not a number"},
      // --classic and --fractional where they do not apply.
      {{"size", "engset", "--erlangs", "1", "--sources", "20", "--gos", "0.01", "--classic"},
       "--classic: the screens have no size engset (they answer erlang-b and poisson); drop "
       "--classic"},
      {{"blocking", "erlang-b", "--erlangs", "1", "--circuits", "2", "--classic"}, "--classic"},
      {{"size", "erlang-b", "--erlangs", "1", "--gos", "0.01", "--classic", "--fractional"},
       "--fractional: the screens answer whole circuits only"},
      {{"size", "engset", "--erlangs", "1", "--sources", "20", "--gos", "0.01", "--fractional"},
       "--fractional: size engset answers whole circuits only"},
      {{"reverse", "erlang-b", "--gos", "0.01", "--circuits", "5", "--fractional"}, "--fractional"},
      // The two tables.
      {{"table", "erlang-b", "--erlangs", "5"},
       "give --gos (the table down to it) or --circuits (its rows), or both"},
      {{"table", "erlang-b", "--gos", "0.01"},
       "a load is needed for the circuit table, or --circuits for the printed Erlang table"},
      {{"table", "erlang-b", "--gos", "0.01", "--classic"},
       "a load is needed for the circuit table, or --circuits for the printed Erlang table"},
      {{"table", "erlang-b", "--erlangs", "5", "--gos", "0.01", "--circuits", "1:5", "--classic"},
       "--circuits: table erlang-b --classic takes no --circuits"},
      {{"table", "erlang-c", "--erlangs", "5", "--gos", "0.01"}, "model: erlang-c not in"},
      {{"size", "erlang-b", "--erlangs", "1", "--gos", "0.01", "--format", "json-lines"},
       "--format"},
      {{"convert", "1000", "erlangs"},
       "value: 1000 is refused: must be greater than 0 and at "
       "most 999.99"},
      {{"convert", "10"}, "unit is required"},
      {{"convert", "10", "hours"}, "unit: hours not in"},
  };
  for (const Case& c : cases) {
    // The cases share the same lines of code, so this text is what tells in a failure report which
    // one failed.
    SCOPED_TRACE(c.names);
    const CliRun run = RunCli(c.args);
    EXPECT_EQ(run.status, 2);
    // Holds also where the first values given are good: with --gos 0.01,0 the answer for 0.01 must
    // not appear before 0 is refused.
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(c.names), std::string::npos) << run.err;
    // rfind from position 0 can match only at the start, which makes this a prefix test. For the
    // first case the message must begin 'zephrolantimax size: '.
    EXPECT_EQ(run.err.rfind("zephrolantimax " + c.args[0] + ": ", 0), 0u) << run.err;
  }
}

// Arguments that name no command: --help (-h) and --version (-V) alone, or
// the stray argument named, with the command or option it most likely meant.
TEST(UsageErrors, ProgramArgumentsOutsideTheCommands) {
  // The first word decides alone here: in '--version --help' the second is the unexpected one, and
  // in 'extra --help' no help is given. Suggestions follow the length of the word. 'sise' has four
  // letters, so one edit is allowed, and changing s to z uses it; 'completoin' is longer and may
  // be two edits away, but its swapped o and i count as one. '--bogus' is more than two edits from
  // each of the four options and gets no suggestion.
  struct Case {
    std::vector<std::string> args;
    int status;
    // Only the start, since the commands listed by --help and the version number may change
    // without touching this test. Empty means that nothing may be written.
    std::string out;  // its start
    std::string err;
  } cases[] = {
      {{"--help"}, 0, std::string(testing::kTestUsage) + "Commands", ""},
      {{"--version"}, 0, "zephrolantimax ", ""},
      {{"--help", "extra"},
       2,
       "",
       "zephrolantimax: --help takes no argument: unexpected 'extra' (try --help)\n"},
      {{"--version", "--help"},
       2,
       "",
       "zephrolantimax: --version takes no argument: unexpected '--help' (try --help)\n"},
      {{"-h"}, 0, std::string(testing::kTestUsage) + "Commands", ""},
      {{"-V"}, 0, "zephrolantimax ", ""},
      {{"-V", "x"}, 2, "", "zephrolantimax: -V takes no argument: unexpected 'x' (try --help)\n"},
      {{"extra", "--help"}, 2, "", "zephrolantimax: unknown command 'extra' (try --help)\n"},
      // A word one or two edits from a command or option names it.
      {{"sise"},
       2,
       "",
       "zephrolantimax: unknown command 'sise'; did you mean 'size'? (try --help)\n"},
      {{"stafff", "--calls", "5"},
       2,
       "",
       "zephrolantimax: unknown command 'stafff'; did you mean 'staff'? (try --help)\n"},
      {{"completoin", "bash"},
       2,
       "",
       "zephrolantimax: unknown command 'completoin'; did you mean 'completion'? (try --help)\n"},
      {{"--versoin"},
       2,
       "",
       "zephrolantimax: unknown option '--versoin'; did you mean '--version'? (try --help)\n"},
      {{"--bogus"}, 2, "", "zephrolantimax: unknown option '--bogus' (try --help)\n"},
      {{"\x1B]0;title\x07"},
       2,
       "",
       "zephrolantimax: unknown command '\\x1B]0;title\\x07' (try --help)\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0]);
    const CliRun run = RunCli(c.args);
    EXPECT_EQ(run.status, c.status);
    // Output shorter than the expected start makes substr return less and the comparison fail; it
    // does not throw, as position 0 is valid for an empty string too.
    EXPECT_EQ(run.out.substr(0, c.out.size()), c.out);
    // An empty start would match any output in the comparison above, so silence needs its own
    // check.
    if (c.out.empty()) {
      EXPECT_EQ(run.out, "");
    }
    EXPECT_EQ(run.err, c.err);
  }
}

// An option the command does not take is named, with the option it most
// likely meant.
TEST(UsageErrors, UnknownOptionsGetASuggestion) {
  // These words stand after a valid command, so the message carries the command's name. In the
  // first case '--erlang' also leaves the command without a load, yet the unknown option is what
  // must be reported first. The last case gets no suggestion: '--bogus' is three edits from
  // '--gos' (b and o dropped, u changed to o), one more than SuggestionReach allows a word of that
  // length.
  struct Case {
    std::vector<std::string> args;
    std::string message;  // the first line of the error
  } cases[] = {
      {{"size", "erlang-b", "--erlang", "5", "--gos", "0.01"},
       "zephrolantimax size: unknown option '--erlang'; did you mean '--erlangs'?"},
      {{"size", "erlang-b", "--erlangs", "5", "--gos=0.01", "--fractionl"},
       "zephrolantimax size: unknown option '--fractionl'; did you mean '--fractional'?"},
      {{"blocking", "poisson", "--erlangs", "5", "--circuit", "7"},
       "zephrolantimax blocking: unknown option '--circuit'; did you mean '--circuits'?"},
      {{"staff", "--calls", "300", "--ath", "240"},
       "zephrolantimax staff: unknown option '--ath'; did you mean '--aht'?"},
      {{"plot", "blocking", "erlang-b", "--erlangs", "5", "--circuits", "1:9", "--gosx", "0.1"},
       "zephrolantimax plot: unknown option '--gosx'; did you mean '--gos'?"},
      {{"size", "erlang-b", "--erlangs", "5", "--gos", "0.01", "--bogus", "3"},
       "zephrolantimax size: unknown option '--bogus'"},
  };
  for (const Case& c : cases) {
    // Needs at least three arguments in each case; a shorter one would read past the end of the
    // vector.
    SCOPED_TRACE(c.args[2]);
    const CliRun run = RunCli(c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    // Cuts at the first newline, so lines after it are free to change; without a newline find
    // gives npos and the whole text is compared.
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.message);
  }
}

// A choice one or two letters off (a model, a format, a delimiter) is named
// with the choices, and the one most likely meant.
TEST(UsageErrors, ChoicesOffByALetterGetASuggestion) {
  // The message is checked at both ends, which leaves most of the choices between the braces free
  // to change. A suggestion goes to the single nearest choice: 'erlang-bb' is one edit from
  // erlang-b and two from erlang-c, and 'cvs' is one swap from csv. For 'bogus' the line must end
  // at the closing brace, which shows that no suggestion follows.
  struct Case {
    std::vector<std::string> args;
    std::string start;  // of the message, before the choices
    std::string end;    // after them
  } cases[] = {
      {{"size", "erlang-bb", "--erlangs", "5", "--gos", "0.01"},
       "zephrolantimax size: model: erlang-bb not in {erlang-b,",
       "}; did you mean 'erlang-b'?"},
      {{"blocking", "poisson", "--erlangs", "5", "--circuits", "7", "--format", "cvs"},
       "zephrolantimax blocking: --format: cvs not in {text,csv,",
       "}; did you mean 'csv'?"},
      {{"staff", "--input", "-", "--delimiter", "semicolom"},
       "zephrolantimax staff: --delimiter: semicolom not in {",
       "}; did you mean 'semicolon'?"},
      {{"plot", "blocking", "poison", "--erlangs", "5", "--circuits", "1:9", "--gos", "0.1"},
       "zephrolantimax plot: model: poison not in {",
       "}; did you mean 'poisson'?"},
      {{"size", "bogus", "--erlangs", "5", "--gos", "0.01"},
       "zephrolantimax size: model: bogus not in {",
       "}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[1]);
    const CliRun run = RunCli(c.args);
    EXPECT_EQ(run.status, 2);
    const std::string first = run.err.substr(0, run.err.find('\n'));
    EXPECT_EQ(first.rfind(c.start, 0), 0u) << first;
    // Stops the test here if the line is too short: the unsigned subtraction below would wrap
    // round to a huge position and substr would throw.
    ASSERT_GE(first.size(), c.end.size());
    EXPECT_EQ(first.substr(first.size() - c.end.size()), c.end) << first;
  }
}

// What a user types for help: every line of it fits a terminal of 80 columns.
TEST(UsageErrors, EveryHelpLineFitsEightyColumns) {
  // Written out by hand, so a new command or a new kind of plot needs its own entry here to have
  // its help measured.
  const std::vector<std::vector<std::string>> helps = {
      {"--help"},
      {"size", "--help"},
      {"blocking", "--help"},
      {"table", "--help"},
      {"delay", "--help"},
      {"reverse", "--help"},
      {"staff", "--help"},
      {"convert", "--help"},
      {"plot", "--help"},
      {"plot", "blocking", "--help"},
      {"plot", "capacity", "--help"},
      {"plot", "service-level", "--help"},
      {"completion", "--help"},
  };
  for (const std::vector<std::string>& args : helps) {
    // The second word tells 'plot blocking' from 'plot capacity'; '--help' alone has no second
    // word to read.
    SCOPED_TRACE(args.front() + (args.size() > 1 ? " " + args[1] : ""));
    const CliRun run = RunCli(args);
    EXPECT_EQ(run.status, 0);
    // Without this an empty output would pass, as the loop below would have no line to measure.
    EXPECT_GT(run.Lines().size(), 3u);
    // size counts bytes, so a character of several bytes weighs more here than one of a single
    // byte. Exactly 80 passes.
    for (const std::string& line : run.Lines()) EXPECT_LE(line.size(), 80u) << line;
  }
}

// Asking a command for help must win over its demands for a model, a load or other arguments, none
// of which are given here: the status is 0 and the error stream stays empty.
TEST(UsageErrors, HelpOfEveryCommandIsNoError) {
  // Held as std::string, since the list elements are plain literals and + below could not join two
  // of those.
  for (const std::string verb : {"size", "blocking", "table", "delay", "reverse", "convert"}) {
    const CliRun run = RunCli({verb, "--help"});
    EXPECT_EQ(run.status, 0) << verb;
    EXPECT_NE(run.out.find("Usage: zephrolantimax " + verb), std::string::npos) << run.out;
    EXPECT_EQ(run.err, "");
    // Which output reads back as its cases, where an input file may be given.
    if (verb != "convert") {
      // The newline is where the help text wraps, so rewording or rewrapping that paragraph means
      // changing this string as well.
      EXPECT_NE(run.out.find("The csv output of size and reverse reads back as its cases; that of "
                             "table\nand delay does not"),
                std::string::npos)
          << run.out;
    }
  }
}

}  // namespace
}  // namespace zx
