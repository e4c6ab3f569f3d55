#include "console/terminal/terminal_console.h"

namespace zx {

std::unique_ptr<Console> OpenTerminalConsole(std::string& why_not) {
  why_not = "the terminal backend is not built yet";
  return nullptr;
}

}  // namespace zx
