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
#include "console/terminal/terminal_check.h"
#include "console/terminal/terminal_display.h"
#include "console/terminal/terminal_guard.h"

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
TerminalDisplay* open_display = nullptr;

void CloseAtExit() {
  if (open_display != nullptr) open_display->Close();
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
      : display_(std::move(display)),
        printer_(std::move(printer)),
        decoder_(display_->utf8(), display_->KeySequences()) {
    // A Ctrl-Z during a printout stops the program at once, not after it.
    printer_->SetWaitAttention({terminal::GuardEventFd(), [this] { HandleEvents(); }});
  }

  ~TerminalConsole() override {
    {
      // A signal now finds the terminal either still the program's (and the
      // guard restores it) or already given back (and it ends as usual).
      const terminal::SignalsHeldBack held_back;
      display_->Close();
      // Keys typed during the quit pause are not for the shell.
      terminal::DiscardPendingInput();
      terminal::DisarmGuard();
    }
    open_display = nullptr;
  }
  TerminalConsole(const TerminalConsole&) = delete;
  TerminalConsole& operator=(const TerminalConsole&) = delete;

  int ReadKey() override {
    Present();
    for (;;) {
      if (const std::optional<int> key = TakeKey()) return *key;
      std::optional<Clock::duration> wait;
      if (decoder_.unfinished()) wait = last_input_ + kEscapeWait - Clock::now();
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
    if (tone.ticks >= 1) display_->Beep();
  }

  void Bell() override { display_->Beep(); }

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

  Printer& printer() override { return *printer_; }

 private:
  void Present() { display_->Present(screen()); }

  // The next key of the input read so far; an unfinished escape sequence
  // that has waited long enough ends. Keys typed while the terminal is too
  // small for the screen are dropped: they were typed blind.
  std::optional<int> TakeKey() {
    for (;;) {
      std::optional<int> key = decoder_.Next(true);
      if (!key && decoder_.unfinished() && Clock::now() - last_input_ >= kEscapeWait)
        key = decoder_.Next(false);
      if (!key) return std::nullopt;
      if (!display_->too_small()) return key;
    }
  }

  // Waits up to `wait` (for ever without one) for input, if wanted, or a
  // signal event, and deals with what came.
  void Attend(std::optional<Clock::duration> wait, bool want_input) {
    pollfd fds[2] = {
        {STDIN_FILENO, static_cast<short>(want_input ? POLLIN : 0), 0},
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
      decoder_.Feed(std::string_view(bytes, static_cast<std::size_t>(got)));
      last_input_ = Clock::now();
      return;
    }
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) return;
    TerminalGone();  // end of input or a read error: it is never read again
  }

  void HandleEvents() {
    const unsigned events = terminal::TakeGuardEvents();
    if ((events & terminal::kSuspend) != 0) {
      display_->Suspend();
      terminal::StopAsSuspended();
      terminal::TakeGuardEvents();  // the SIGCONT that woke it: already dealt with here
      display_->Refresh();
    } else if ((events & terminal::kContinued) != 0) {
      display_->Continued();
    } else if ((events & terminal::kResized) != 0) {
      display_->Refresh();
    }
    if (events != 0) Present();
  }

  [[noreturn]] static void TerminalGone() {
    terminal::RestoreTerminalNow();
    _exit(kTerminalGoneStatus);
  }

  std::unique_ptr<TerminalDisplay> display_;
  std::unique_ptr<Printer> printer_;
  KeyDecoder decoder_;
  Clock::time_point last_input_ = Clock::now();
};

}  // namespace

std::unique_ptr<Console> OpenTerminalConsole(std::unique_ptr<Printer> printer,
                                             std::string& why_not) {
  why_not = terminal::TerminalProblem(isatty(STDIN_FILENO) == 1, isatty(STDOUT_FILENO) == 1,
                                      std::getenv("TERM"));
  if (!why_not.empty()) return nullptr;
  termios shell_mode{};
  if (tcgetattr(STDOUT_FILENO, &shell_mode) != 0) {
    why_not = "the terminal's modes cannot be read";
    return nullptr;
  }
  terminal::NoteOriginalDispositions();
  // A signal that ends the program takes a running print spooler along.
  terminal::AlsoOnEnding(EndRunningPrinterChild);
  std::unique_ptr<TerminalDisplay> display = TerminalDisplay::Open(why_not);
  if (!display) return nullptr;
  // The terminal library has set its own handlers by now; these replace them.
  if (!terminal::ArmGuard(STDOUT_FILENO, STDIN_FILENO, shell_mode, display->restore_bytes())) {
    why_not = "the terminal's signal handling cannot be set up";
    return nullptr;
  }
  static const bool registered = std::atexit(CloseAtExit) == 0;
  (void)registered;
  open_display = display.get();
  if (!printer) printer = std::make_unique<NoPrinter>();
  return std::make_unique<TerminalConsole>(std::move(display), std::move(printer));
}

}  // namespace zx
