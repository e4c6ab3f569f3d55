#include "shell/shell_screens.h"

namespace zx {

void RegisterShellScreens(Program& /*program*/) {}

}  // namespace zx
