#pragma once

// The errors of the Zephrolantimax library. Every function of the library
// either answers or throws one of these two; what() is a sentence for the
// user, in lower case without a full stop, that states the limit broken.

#include <stdexcept>
#include <string>

#include "zephrolantimax/version.h"

namespace zephrolantimax {

// An argument outside a model's domain: "gos: 1.5 is refused: must be
// greater than 0 and less than 1". Argument() names it as the command line's
// option and the Python keyword do ("gos", "erlangs", "retry_percent"), or is
// empty when the limit is on several arguments together.
class ZEPHROLANTIMAX_API InvalidArgument : public std::invalid_argument {
 public:
  InvalidArgument(const std::string& name, const std::string& message);
  const std::string& Argument() const noexcept { return argument; }

 private:
  std::string argument;
};

// Arguments within their domains whose answer lies beyond what the library
// evaluates: the largest load of a number of circuits above the bound on
// loads.
class ZEPHROLANTIMAX_API DomainError : public std::domain_error {
 public:
  using std::domain_error::domain_error;
};

}  // namespace zephrolantimax
