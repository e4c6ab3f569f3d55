// Random key streams through the whole program on the test console. The
// first byte chooses the screen to start from; every further byte is a key
// (fuzz_keys.h), except kPrinterFaultByte, which makes the next print job
// fail as a printer that is not ready. The run ends when the keys run dry
// (ScriptExhausted) or the program quits.
//
// Afterwards: no other exception left the screen loop, every cell holds a
// foreground 0-31 and a background 0-15, nothing was drawn off the screen,
// and the analysis values and delay thresholds are all finite.

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>

#include "all_screens.h"
#include "console/test_console.h"
#include "fuzz_failure.h"
#include "fuzz_keys.h"
#include "shell/program.h"
#include "shell/screen_loop.h"

namespace {

using zx::ScreenId;
using zx::fuzz::Fail;

inline constexpr std::uint8_t kPrinterFaultByte = 0xF0;

// Where a stream may start: every screen a user reaches without a finished
// calculation. The printing steps are left to the streams that get there.
constexpr std::array kStartScreens = {
    ScreenId::kTitle,
    ScreenId::kMainMenu,
    ScreenId::kQuit,
    ScreenId::kErlangBMenu,
    ScreenId::kErlangBFromCalls,
    ScreenId::kErlangBFromCcs,
    ScreenId::kErlangBFromErlangs,
    ScreenId::kErlangBReverse,
    ScreenId::kPoissonMenu,
    ScreenId::kPoissonFromCalls,
    ScreenId::kPoissonFromCcs,
    ScreenId::kPoissonFromErlangs,
    ScreenId::kPoissonReverse,
    ScreenId::kErlangCMenu,
    ScreenId::kErlangCFromCalls,
    ScreenId::kErlangCFromCcs,
    ScreenId::kErlangCFromErlangs,
    ScreenId::kErlangCReverse,
    ScreenId::kMiscellaneousMenu,
    ScreenId::kConvertMinutes,
    ScreenId::kConvertErlangs,
    ScreenId::kConvertCcs,
    ScreenId::kConvertSeconds,
    ScreenId::kCalculator,
    ScreenId::kTutorialMenu,
    ScreenId::kTutorialOverview,
    ScreenId::kTutorialVersion,
};

// A test console whose key stream can also arm printer faults.
class FuzzConsole : public zx::TestConsole {
 public:
  static constexpr int kPrinterFault = -1;  // no key has this code

  int ReadKey() override {
    for (;;) {
      const int key = TestConsole::ReadKey();
      if (key != kPrinterFault) return key;
      GetMemoryPrinter().FailNext(1);
    }
  }
  std::optional<int> PollKey() override { return ReadKey(); }
};

void CheckScreen(const zx::Screen& screen) {
  for (int row = 1; row <= zx::Screen::kRows; ++row) {
    for (int col = 1; col <= zx::Screen::kCols; ++col) {
      const zx::Cell& cell = screen.At(row, col);
      if (cell.fg > 31 || cell.bg > 15) {
        Fail("every cell holds a foreground 0-31 and a background 0-15",
             "row " + std::to_string(row) + " column " + std::to_string(col));
      }
    }
  }
  if (screen.OutOfBoundsWrites() != 0) {
    Fail("nothing is drawn off the screen",
         std::to_string(screen.OutOfBoundsWrites()) + " writes outside");
  }
}

void CheckValues(const zx::Program& program) {
  const zx::AnalysisValues& v = program.values;
  const zx::ReverseValues& r = program.reverse;
  for (const double value :
       {v.calls, v.days, v.busyPercent, v.holdingMinutes, v.holdingSeconds, v.ccsLoad, v.load,
        v.gos, r.gos, r.tValue, r.target, r.circuits, r.load}) {
    if (!std::isfinite(value)) Fail("the analysis values are finite");
  }
  for (const double t : program.tValues.t) {
    if (!std::isfinite(t)) Fail("the delay thresholds are finite");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  FuzzConsole console;
  for (std::size_t i = 1; i < size; ++i) {
    console.Press(data[i] == kPrinterFaultByte ? FuzzConsole::kPrinterFault
                                               : zx::fuzz::KeyOfByte(data[i]));
  }
  zx::Program program(console);
  zx::RegisterAllScreens(program);
  try {
    zx::RunScreens(program, kStartScreens[data[0] % kStartScreens.size()]);
  } catch (const zx::ScriptExhausted&) {
    // the stream ended: the usual way a run stops
  } catch (const std::exception& e) {
    Fail("no exception leaves the screen loop", e.what());
  } catch (...) {
    Fail("no exception leaves the screen loop", "(not a std::exception)");
  }
  CheckScreen(console.GetScreen());
  CheckValues(program);
  return 0;
}
