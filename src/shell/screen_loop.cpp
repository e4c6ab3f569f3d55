/*
 * Runs screens in turn, each returning the id of the next, until kExit; a fault leads through
 * ErrorTrap, which picks the screen to resume at.
 */
#include "shell/screen_loop.h"

#include <new>
#include <stdexcept>

#include "fault/run_time_fault.h"
#include "shell/error_trap.h"

namespace zx {

void RunScreens(Program& program, ScreenId start) {
  ScreenId next = start;
  bool trapped = false;
  while (next != ScreenId::kExit || trapped) {
    try {
      if (trapped) {
        // The trap runs here rather than in a handler, so a fault or LeaveTo thrown inside it is
        // caught too.
        trapped = false;
        next = ErrorTrap(program);
        continue;
      }
      const ScreenFn screen = program.screens.Get(next);
      if (screen == nullptr) throw std::logic_error("no screen registered for a screen id");
      next = screen(program);
    } catch (const LeaveTo& leave) {
      next = leave.target;
    } catch (const RuntimeFault& fault) {
      trapped = true;
      program.trappedCause = fault.Cause();
    } catch (const std::bad_alloc&) {
      trapped = true;
      program.trappedCause = FaultCause::kGeneral;
    }
  }
}

}  // namespace zx
