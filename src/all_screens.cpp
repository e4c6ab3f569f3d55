#include "all_screens.h"

#include "shell/shell_screens.h"

namespace zx {

void RegisterAllScreens(Program& program) { RegisterShellScreens(program); }

}  // namespace zx
