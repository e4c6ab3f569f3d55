#include "all_screens.h"

#include "erlangb/erlangb_screens.h"
#include "shell/shell_screens.h"

namespace zx {

void RegisterAllScreens(Program& program) {
  RegisterShellScreens(program);
  RegisterErlangBScreens(program);
}

}  // namespace zx
