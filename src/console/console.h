#pragma once

// The machine the program runs on: the screen it draws on, the keyboard, the
// speaker, the clock and the printer. Two backends implement it: the terminal
// (the real program) and the test console (scripted keys, a virtual clock).

#include <optional>
#include <string_view>

#include "console/printer.h"
#include "console/screen.h"

namespace zx {

// A tone of the speaker: a frequency and a duration in clock ticks of
// 1/18.2 second.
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

class Console {
 public:
  virtual ~Console() = default;

  Screen& GetScreen() { return screen; }
  const Screen& GetScreen() const { return screen; }

  // Shows the screen and waits for one key (see console/keys.h). A keyboard
  // that has gone away ends the program; it is never read again.
  virtual int ReadKey() = 0;
  // Shows the screen and returns a key if one is waiting, without waiting.
  virtual std::optional<int> PollKey() = 0;
  virtual void Play(const Tone& tone) = 0;
  // The console bell (control character 7 written to the screen).
  virtual void Bell() = 0;
  // Shows the screen and waits whole seconds; no key is read.
  virtual void Pause(int seconds) = 0;
  // Shows the screen now, for work that takes a while without reading a key
  // (a printout, a reverse search).
  virtual void Show() {}
  virtual Printer& GetPrinter() = 0;

 private:
  Screen screen;
};

}  // namespace zx
