/*
 * Passes the same Program to each screen group's registration function in turn; a new group joins
 * the program through an include and a call here.
 */
#include "all_screens.h"

#include "erlangb/erlangb_screens.h"
#include "erlangc/erlangc_screens.h"
#include "misc/misc_screens.h"
#include "poisson/poisson_screens.h"
#include "shell/shell_screens.h"
#include "tutorial/tutorial_screens.h"

namespace zx {

void RegisterAllScreens(Program& program) {
  RegisterShellScreens(program);
  RegisterErlangBScreens(program);
  RegisterErlangCScreens(program);
  RegisterMiscScreens(program);
  RegisterPoissonScreens(program);
  RegisterTutorialScreens(program);
}

}  // namespace zx
