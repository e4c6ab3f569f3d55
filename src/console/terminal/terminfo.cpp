#include "console/terminal/terminfo.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <cstdint>

#include "text/escaped_text.h"

namespace zx::terminal {
namespace {

std::string* tputsTarget = nullptr;

int AppendToTarget(int c) {
  tputsTarget->push_back(static_cast<char>(c));
  return c;
}

}  // namespace

const char* Capability(const char* name) {
  const char* value = tigetstr(name);
  // tigetstr answers (char*)-1 for a name that is not a string capability.
  if (value == nullptr || reinterpret_cast<std::intptr_t>(value) == -1 || *value == '\0')
    return nullptr;
  return value;
}

std::string CapabilityBytes(const char* name) {
  std::string bytes;
  if (const char* value = Capability(name)) {
    tputsTarget = &bytes;
    tputs(value, 1, AppendToTarget);
    tputsTarget = nullptr;
  }
  return bytes;
}

std::string TerminalProblem(bool inputIsTerminal, bool outputIsTerminal, const char* term) {
  if (!inputIsTerminal) return "standard input is not a terminal";
  if (!outputIsTerminal) return "standard output is not a terminal";
  if (term == nullptr || *term == '\0') return "TERM is not set, so the terminal type is unknown";
  // TERM is the user's: shown escaped, as every text from outside is.
  const std::string name = EscapedText(term);
  int status = 0;
  // With a status to fill in, setupterm reports instead of printing.
  if (setupterm(term, STDOUT_FILENO, &status) != OK) {
    if (status == -1) return "no terminal descriptions (terminfo) are installed";
    return "the terminal type \"" + name + "\" is unknown";
  }
  const bool canMove = Capability("cup") != nullptr;
  del_curterm(cur_term);
  if (!canMove) return "the terminal type \"" + name + "\" cannot move the cursor";
  return {};
}

}  // namespace zx::terminal
