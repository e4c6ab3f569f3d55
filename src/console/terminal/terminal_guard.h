#pragma once

// Keeps the user's terminal usable whatever ends the program. While armed it
// holds, worked out in advance, the bytes that take the terminal out of full-
// screen mode and the terminal modes the shell had, and its signal handlers
// put both back before the program ends: every signal that would end it
// (SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGXCPU, the real-time ones...)
// and the faults (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT) restore, then let
// the program die of the same signal as if it had not been caught, so that a
// shell reports 128 + the signal's number.
// A signal other than a fault that was ignored when the program started
// (SIGHUP under nohup) stays ignored.
// Window size changes, Ctrl-Z (SIGTSTP) and SIGCONT are only noted in the
// handler and reported as events, for the key read to deal with outside it.
// Keys typed and not yet read are discarded whenever the terminal is given
// back for good, so that they do not reach the shell as a command line.
// Handlers do only async-signal-safe work: write(), tcsetattr(), tcflush(),
// sigaction(), raise().

#include <signal.h>
#include <termios.h>

#include <string_view>

namespace zx::terminal {

enum GuardEvent : unsigned {
  kResized = 1,    // SIGWINCH
  kSuspend = 2,    // SIGTSTP: give the terminal back and stop
  kContinued = 4,  // SIGCONT: the terminal may have been changed meanwhile
};

// Notes the signal dispositions as they are now, before the terminal library
// sets its own, so that disarming returns to them.
void NoteOriginalDispositions();

// restoreBytes: what to write to terminalFd to leave full-screen mode;
// shellMode: the terminal modes to set back; inputFd: where the keys are
// read. Returns false (with errno) if the event pipe cannot be made.
bool ArmGuard(int terminalFd, int inputFd, const termios& shellMode, std::string_view restoreBytes);
// Back to the noted dispositions; the restore bytes are no longer written.
void DisarmGuard();

// Also called by the handler of an ending signal, once the terminal is
// restored and before the program dies: work that must not outlive it, such
// as a print spooler in a process group of its own. Must be async-signal-safe.
void AlsoOnEnding(void (*hook)());

// Writes the restore bytes, sets the shell's modes back and discards the
// input not yet read, now. Safe inside a signal handler.
void RestoreTerminalNow();

// Discards what has been typed on the guarded input and not yet read, as the
// program gives the terminal back on its way out. Safe inside a signal
// handler; does nothing unless armed.
void DiscardPendingInput();

// Becomes readable when an event is pending.
int GuardEventFd();
// The events since the last call (GuardEvent bits), clearing them.
unsigned TakeGuardEvents();

// Stops the process as Ctrl-Z would have, with the terminal already given
// back; returns once the process is continued.
void StopAsSuspended();

// Holds back the signals the guard handles while the terminal is written to,
// so that a handler never cuts an escape sequence in two.
class SignalsHeldBack {
 public:
  SignalsHeldBack();
  ~SignalsHeldBack();
  SignalsHeldBack(const SignalsHeldBack&) = delete;
  SignalsHeldBack& operator=(const SignalsHeldBack&) = delete;

 private:
  sigset_t previous;
};

}  // namespace zx::terminal
