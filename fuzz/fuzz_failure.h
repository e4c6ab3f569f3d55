#pragma once

// How a fuzz target reports a broken property: the property and what broke it
// go to stderr and the run aborts. libFuzzer records the abort as a crash and
// keeps the input; the replay driver's test fails. (assert would vanish from
// an optimised build.)

#include <string>
#include <string_view>

namespace zx::fuzz {

[[noreturn]] void Fail(std::string_view property, std::string_view detail = {});

// Bytes as a message can show them: printable ASCII as it is, others as \xNN.
std::string Printable(std::string_view bytes);

// Whether text is valid UTF-8 without a control character (C0, DEL, C1), the
// line end aside when lineEnds: what may reach a terminal.
bool IsShowable(std::string_view text, bool lineEnds = false);

}  // namespace zx::fuzz
