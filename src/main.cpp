// Zephrolantimax: the full-screen traffic engineering calculator, and with a
// command as its first argument the same analyses from the command line.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

#include "all_screens.h"
#include "cli/framework/program_arguments.h"
#include "console/output_sink.h"
#include "console/printer_setting.h"
#include "console/terminal/terminal_console.h"
#include "shell/screen_loop.h"

namespace {

constexpr const char* kUsage =
    "Usage: zephrolantimax [-h | --help | -V | --version]\n"
    "       zephrolantimax COMMAND [ARGUMENTS] (see Commands below)\n"
    "\n"
    "A telephone-traffic engineering calculator for an 80 x 25 colour terminal:\n"
    "trunk-group sizing under Erlang B, Poisson and Erlang C, forward and reverse,\n"
    "with printed reports, unit conversions, a calculator and a tutorial.\n"
    "\n"
    "Reports go to the file zephrolantimax.prn in the current directory unless\n"
    "ZEPHROLANTIMAX_PRINTER names a file or device, or is lp or lp:QUEUE.\n"
    "\n";

// A fault nothing below handled: said on standard error, status 1.
int ReportEscaped(const char* what) {
  std::fprintf(stderr, "zephrolantimax: internal error: %s\n", what);
  return 1;
}

int RunCommand(int argc, char** argv) {
  // The commands use the C++ streams alone: standard input (--input -) is
  // read through its own buffer, not a character at a time.
  std::ios_base::sync_with_stdio(false);
  zx::DescriptorSink out(STDOUT_FILENO);
  return zx::RunProgramArguments(argc, argv, kUsage, out, std::cerr, std::cin);
}

int RunFullScreen() {
  std::string whyNot;
  std::unique_ptr<zx::Console> console = zx::OpenTerminalConsole(
      zx::MakePrinterFromSetting(std::getenv(zx::kPrinterSettingName)), whyNot);
  if (console == nullptr) {
    std::fprintf(stderr, "zephrolantimax: %s\n", whyNot.c_str());
    return 2;
  }
  try {
    zx::Program program(*console);
    zx::RegisterAllScreens(program);
    zx::RunScreens(program);
  } catch (...) {
    console.reset();  // the terminal is the shell's again before anything is said
    throw;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return argc > 1 ? RunCommand(argc, argv) : RunFullScreen();
  } catch (const std::exception& escaped) {
    return ReportEscaped(escaped.what());
  } catch (...) {
    return ReportEscaped("an unknown exception");
  }
}
