#pragma once

// The console tests run the program on: keys are scripted in advance, pauses
// take no time but are recorded, tones and bells are logged and the printer
// keeps its jobs in memory. A script that runs dry ends the run at once with
// ScriptExhausted, so a test never hangs waiting for a key.

#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"

namespace zx {

class ScriptExhausted : public std::logic_error {
 public:
  ScriptExhausted() : std::logic_error("the test's key script ran dry") {}
};

class MemoryPrinter : public Printer {
 public:
  void Print(const PrintJob& job) override;
  // The next `count` jobs fail with PrinterFault before any line is kept.
  void FailNext(int count) { failures = count; }
  const std::vector<PrintJob>& Jobs() const { return jobs; }
  int FailedJobs() const { return failed; }

 private:
  std::vector<PrintJob> jobs;
  int failures = 0;
  int failed = 0;
};

class TestConsole : public Console {
 public:
  struct ToneEvent {
    std::string name;
    int hertz;
    double ticks;
  };

  // Appends keys to the script: Type("12\r") types 1, 2 and Enter; text is
  // code page 437 bytes.
  TestConsole& Type(std::string_view text);
  TestConsole& Press(int key);
  std::size_t KeysLeft() const { return keys.size(); }

  int ReadKey() override;
  std::optional<int> PollKey() override;
  void Play(const Tone& tone) override;
  void Bell() override { ++bells; }
  void Pause(int seconds) override;
  Printer& GetPrinter() override { return printer; }
  MemoryPrinter& GetMemoryPrinter() { return printer; }

  const std::vector<ToneEvent>& Tones() const { return tones; }
  // How many times the named tone was played; clears nothing.
  int CountTones(std::string_view name) const;
  void ClearTones() { tones.clear(); }
  int Bells() const { return bells; }
  const std::vector<int>& Pauses() const { return pauses; }
  // Seconds the virtual clock has advanced.
  int ElapsedSeconds() const { return elapsed; }

  // Reading the screen: row text (code page 437 bytes), text at a place, colours.
  std::string Row(int row) const { return GetScreen().RowText(row); }
  std::string Text(int row, int col, int count) const {
    return GetScreen().TextAt(row, col, count);
  }
  int Fg(int row, int col) const { return GetScreen().At(row, col).fg; }
  int Bg(int row, int col) const { return GetScreen().At(row, col).bg; }

 private:
  std::deque<int> keys;
  std::vector<ToneEvent> tones;
  std::vector<int> pauses;
  MemoryPrinter printer;
  int bells = 0;
  int elapsed = 0;
};

}  // namespace zx
