#pragma once

// A command line the program cannot take: an unknown option, a missing or
// doubled load, a value the entry fields would refuse. The message names the
// option; the command writes it on the error stream and exits with status 2.

#include <stdexcept>

namespace zx {

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace zx
