/*
 * Typed and pressed keys join one queue that blocking and polling reads both drain in order, while
 * tones, pauses and print jobs pile up in logs.
 */
#include "console/test_console.h"

#include <algorithm>

namespace zx {

void MemoryPrinter::Print(const PrintJob& job) {
  // After FailNext(2), three calls throw twice and keep only the third job.
  if (failures > 0) {
    --failures;
    ++failed;
    throw PrinterFault("test printer not ready");
  }
  jobs.push_back(job);
}

TestConsole& TestConsole::Type(std::string_view text) {
  // Where char is signed, byte 0x80 would otherwise queue as -128 instead of 128.
  for (const char c : text) keys.push_back(static_cast<unsigned char>(c));
  return *this;
}

TestConsole& TestConsole::Press(int key) {
  keys.push_back(key);
  return *this;
}

int TestConsole::ReadKey() {
  if (keys.empty()) throw ScriptExhausted();
  const int key = keys.front();
  keys.pop_front();
  return key;
}

// Never empty: a poll uses up a scripted key, or throws once none remain.
std::optional<int> TestConsole::PollKey() { return ReadKey(); }

void TestConsole::Play(const Tone& tone) {
  tones.push_back(ToneEvent{std::string(tone.name), tone.hertz, tone.ticks});
}

void TestConsole::Pause(int seconds) {
  pauses.push_back(seconds);
  elapsed += seconds;
}

int TestConsole::CountTones(std::string_view name) const {
  return static_cast<int>(std::count_if(tones.begin(), tones.end(),
                                        [&](const ToneEvent& t) { return t.name == name; }));
}

}  // namespace zx
