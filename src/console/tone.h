#pragma once

// A tone of the speaker: a frequency and a duration in clock ticks of
// 1/18.2 second.

#include <string_view>

namespace zx {

struct Tone {
  std::string_view name;
  int hertz;
  double ticks;
};

// A new screen is drawn, the calculator opens or closes, printing starts.
inline constexpr Tone kClickTone{"ClickTone", 7500, 0.4};
// A refused key or reply.
inline constexpr Tone kErrorTone{"ErrorTone", 50, 5};
// A box of the error trap opens.
inline constexpr Tone kAlarmTone{"AlarmTone", 90, 5};

}  // namespace zx
