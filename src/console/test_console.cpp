#include "console/test_console.h"

#include <algorithm>

namespace zx {

void MemoryPrinter::Print(const PrintJob& job) {
  if (failures_ > 0) {
    --failures_;
    ++failed_;
    throw PrinterFault("test printer not ready");
  }
  jobs_.push_back(job);
}

TestConsole& TestConsole::Type(std::string_view text) {
  for (const char c : text) keys_.push_back(static_cast<unsigned char>(c));
  return *this;
}

TestConsole& TestConsole::Press(int key) {
  keys_.push_back(key);
  return *this;
}

int TestConsole::ReadKey() {
  if (keys_.empty()) throw ScriptExhausted();
  const int key = keys_.front();
  keys_.pop_front();
  return key;
}

std::optional<int> TestConsole::PollKey() { return ReadKey(); }

void TestConsole::Play(const Tone& tone) {
  tones_.push_back(ToneEvent{std::string(tone.name), tone.hertz, tone.ticks});
}

void TestConsole::Pause(int seconds) {
  pauses_.push_back(seconds);
  elapsed_ += seconds;
}

int TestConsole::CountTones(std::string_view name) const {
  return static_cast<int>(std::count_if(tones_.begin(), tones_.end(),
                                        [&](const ToneEvent& t) { return t.name == name; }));
}

}  // namespace zx
