#include "console/terminal/terminal_check.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

#include "console/terminal/capabilities.h"
#include "text/escaped_text.h"

namespace zx::terminal {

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
