// Zephrolantimax: the full-screen traffic engineering calculator.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "all_screens.h"
#include "console/printer_setting.h"
#include "console/terminal/terminal_console.h"
#include "shell/screen_loop.h"
#include "version.h"

namespace {

constexpr const char* kUsage =
    "Usage: zephrolantimax [--help | --version]\n"
    "\n"
    "A telephone-traffic engineering calculator for an 80 x 25 colour terminal:\n"
    "trunk-group sizing under Erlang B, Poisson and Erlang C, forward and reverse,\n"
    "with printed reports, unit conversions, a calculator and a tutorial.\n"
    "\n"
    "Reports go to the file zephrolantimax.prn in the current directory unless\n"
    "ZEPHROLANTIMAX_PRINTER names a file or device, or is lp or lp:QUEUE.\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) {
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
      std::printf("zephrolantimax %s\n", kVersion);
      return 0;
    }
    std::fprintf(stderr, "zephrolantimax: unknown argument '%s' (try --help)\n", argv[1]);
    return 2;
  }

  std::string why_not;
  std::unique_ptr<zx::Console> console = zx::OpenTerminalConsole(
      zx::MakePrinterFromSetting(std::getenv(zx::kPrinterSettingName)), why_not);
  if (console == nullptr) {
    std::fprintf(stderr, "zephrolantimax: %s\n", why_not.c_str());
    return 2;
  }
  zx::Program program(*console);
  zx::RegisterAllScreens(program);
  zx::RunScreens(program);
  return 0;
}
