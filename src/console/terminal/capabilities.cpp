#include "console/terminal/capabilities.h"

#include <curses.h>
#include <term.h>

#include <cstdint>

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

}  // namespace zx::terminal
