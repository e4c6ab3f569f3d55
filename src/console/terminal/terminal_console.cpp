#include "console/terminal/terminal_console.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <limits>
#include <optional>
#include <utility>

#include "console/printer_child.h"
#include "console/terminal/key_decoder.h"
#include "console/terminal/terminal_display.h"
#include "console/terminal/terminal_guard.h"
#include "console/terminal/terminfo.h"

namespace zx {
namespace {

using terminal::KeyDecoder;
using terminal::TerminalDisplay;
using Clock = std::chrono::steady_clock;

// An Escape with nothing after it for this long is the Escape key itself.
constexpr std::chrono::milliseconds kEscapeWait{25};
// A poll that finds no key waits this long for one, so that a caller polling
// in a loop does not keep a processor busy.
constexpr std::chrono::milliseconds kPollWait{10};
// The status the program ends with when its terminal has gone away.
constexpr int kTerminalGoneStatus = 1;

class NoPrinter : public Printer {
 public:
  void Print(const PrintJob& /*job*/) override { throw PrinterFault("no printer is set up"); }
};

// The display that is open, for the exit-time handler.
TerminalDisplay* openDisplay = nullptr;

void CloseAtExit() {
  if (openDisplay != nullptr) openDisplay->Close();
  terminal::DiscardPendingInput();
  terminal::DisarmGuard();
}

// A wait for poll(), which takes whole milliseconds in an int.
int Milliseconds(Clock::duration duration) {
  const auto ms = std::chrono::ceil<std::chrono::milliseconds>(duration).count();
  return static_cast<int>(std::clamp<decltype(ms)>(ms, 0, std::numeric_limits<int>::max()));
}

class TerminalConsole final : public Console {
 public:
  TerminalConsole(std::unique_ptr<TerminalDisplay> display, std::unique_ptr<Printer> printer)
      : terminalDisplay(std::move(display)),
        reportPrinter(std::move(printer)),
        decoder(terminalDisplay->Utf8(), terminalDisplay->KeySequences()) {
    // A Ctrl-Z during a printout stops the program at once, not after it.
    reportPrinter->SetWaitAttention({terminal::GuardEventFd(), [this] { HandleEvents(); }});
  }

  ~TerminalConsole() override {
    {
      // A signal now finds the terminal either still the program's (and the
      // guard restores it) or already given back (and it ends as usual).
      const terminal::SignalsHeldBack heldBack;
      terminalDisplay->Close();
      // Keys typed during the quit pause are not for the shell.
      terminal::DiscardPendingInput();
      terminal::DisarmGuard();
    }
    openDisplay = nullptr;
  }
  TerminalConsole(const TerminalConsole&) = delete;
  TerminalConsole& operator=(const TerminalConsole&) = delete;

  int ReadKey() override {
    Present();
    for (;;) {
      if (const std::optional<int> key = TakeKey()) return *key;
      std::optional<Clock::duration> wait;
      if (decoder.Unfinished()) wait = lastInput + kEscapeWait - Clock::now();
      Attend(wait, true);
    }
  }

  std::optional<int> PollKey() override {
    Present();
    const Clock::time_point until = Clock::now() + kPollWait;
    for (;;) {
      if (const std::optional<int> key = TakeKey()) return key;
      const Clock::duration left = until - Clock::now();
      if (left <= Clock::duration::zero()) return std::nullopt;
      Attend(left, true);
    }
  }

  // A click is too short to ring the bell for.
  void Play(const Tone& tone) override {
    if (tone.ticks >= 1) terminalDisplay->Beep();
  }

  void Bell() override { terminalDisplay->Beep(); }

  // Keys typed meanwhile stay queued for the next read.
  void Pause(int seconds) override {
    Present();
    const Clock::time_point until = Clock::now() + std::chrono::seconds(seconds);
    for (Clock::duration left = until - Clock::now(); left > Clock::duration::zero();
         left = until - Clock::now())
      Attend(left, false);
  }

  // The printing notice and the WAIT marks must be on the terminal before
  // the work that may take seconds, not after it.
  void Show() override { Present(); }

  Printer& GetPrinter() override { return *reportPrinter; }

 private:
  void Present() { terminalDisplay->Present(GetScreen()); }

  // The next key of the input read so far; an unfinished escape sequence
  // that has waited long enough ends. Keys typed while the terminal is too
  // small for the screen are dropped: they were typed blind.
  std::optional<int> TakeKey() {
    for (;;) {
      std::optional<int> key = decoder.Next(true);
      if (!key && decoder.Unfinished() && Clock::now() - lastInput >= kEscapeWait)
        key = decoder.Next(false);
      if (!key) return std::nullopt;
      if (!terminalDisplay->TooSmall()) return key;
    }
  }

  // Waits up to `wait` (for ever without one) for input, if wanted, or a
  // signal event, and deals with what came.
  void Attend(std::optional<Clock::duration> wait, bool wantInput) {
    pollfd fds[2] = {
        {STDIN_FILENO, static_cast<short>(wantInput ? POLLIN : 0), 0},
        {terminal::GuardEventFd(), POLLIN, 0},
    };
    const int timeout = wait ? Milliseconds(*wait) : -1;
    const int ready = poll(fds, 2, timeout);
    if (ready < 0) {
      if (errno == EINTR || errno == EAGAIN) return;
      TerminalGone();
    }
    if (ready == 0) return;
    if ((fds[1].revents & POLLIN) != 0) HandleEvents();
    if ((fds[0].revents & POLLIN) != 0) {
      ReadInput();
    } else if ((fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) {
      TerminalGone();
    }
  }

  void ReadInput() {
    char bytes[256];
    const ssize_t got = read(STDIN_FILENO, bytes, sizeof bytes);
    if (got > 0) {
      decoder.Feed(std::string_view(bytes, static_cast<std::size_t>(got)));
      lastInput = Clock::now();
      return;
    }
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) return;
    TerminalGone();  // end of input or a read error: it is never read again
  }

  void HandleEvents() {
    const unsigned events = terminal::TakeGuardEvents();
    if ((events & terminal::kSuspend) != 0) {
      terminalDisplay->Suspend();
      terminal::StopAsSuspended();
      terminal::TakeGuardEvents();  // the SIGCONT that woke it: already dealt with here
      terminalDisplay->Refresh();
    } else if ((events & terminal::kContinued) != 0) {
      terminalDisplay->Continued();
    } else if ((events & terminal::kResized) != 0) {
      terminalDisplay->Refresh();
    }
    if (events != 0) Present();
  }

  [[noreturn]] static void TerminalGone() {
    terminal::RestoreTerminalNow();
    _exit(kTerminalGoneStatus);
  }

  std::unique_ptr<TerminalDisplay> terminalDisplay;
  std::unique_ptr<Printer> reportPrinter;
  KeyDecoder decoder;
  Clock::time_point lastInput = Clock::now();
};

}  // namespace

std::unique_ptr<Console> OpenTerminalConsole(std::unique_ptr<Printer> printer,
                                             std::string& whyNot) {
  whyNot = terminal::TerminalProblem(isatty(STDIN_FILENO) == 1, isatty(STDOUT_FILENO) == 1,
                                     std::getenv("TERM"));
  if (!whyNot.empty()) return nullptr;
  termios shellMode{};
  if (tcgetattr(STDOUT_FILENO, &shellMode) != 0) {
    whyNot = "the terminal's modes cannot be read";
    return nullptr;
  }
  terminal::NoteOriginalDispositions();
  // A signal that ends the program takes a running print spooler along.
  terminal::AlsoOnEnding(EndRunningPrinterChild);
  std::unique_ptr<TerminalDisplay> display = TerminalDisplay::Open(whyNot);
  if (!display) return nullptr;
  // The terminal library has set its own handlers by now; these replace them.
  if (!terminal::ArmGuard(STDOUT_FILENO, STDIN_FILENO, shellMode, display->RestoreBytes())) {
    whyNot = "the terminal's signal handling cannot be set up";
    return nullptr;
  }
  static const bool kCloseAtExitRegistered = std::atexit(CloseAtExit) == 0;
  (void)kCloseAtExitRegistered;
  openDisplay = display.get();
  if (!printer) printer = std::make_unique<NoPrinter>();
  return std::make_unique<TerminalConsole>(std::move(display), std::move(printer));
}

}  // namespace zx
