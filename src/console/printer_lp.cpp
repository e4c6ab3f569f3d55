/*
 * Runs lp as a child process for each job and pipes the report to it. Print checks the queue name
 * before anything else, so a refused name starts no process, then feeds the child and turns its
 * wait status into success or a PrinterFault.
 */
#include "console/printer_lp.h"

#include <sys/wait.h>

#include <algorithm>
#include <utility>

#include "console/printer_child.h"
#include "console/printer_descriptor.h"
#include "console/printer_write_signals.h"
#include "fault/run_time_fault.h"

namespace zx {
namespace {

// Without a newline, find gives npos and the whole text is taken; text that starts with a newline
// adds nothing.
std::string FirstLine(const std::string& text) {
  const std::string line = text.substr(0, text.find('\n'));
  return line.empty() ? std::string() : ": " + line;
}

}  // namespace

bool LpQueueRefused(std::string_view queue) {
  if (!queue.empty() && queue.front() == '-') return true;
  return std::any_of(queue.begin(), queue.end(), [](char c) {
    // Where char is signed, a byte such as 0xC3 would be negative and count as a control character
    // without this cast.
    const auto byte = static_cast<unsigned char>(c);
    return byte <= ' ' || byte == 0x7f || c == '/';
  });
}

std::vector<std::string> LpArguments(std::string_view title, std::string_view queue) {
  std::vector<std::string> args{"lp", "-s", "-t",
                                title.empty() ? "Zephrolantimax" : std::string(title)};
  if (!queue.empty()) {
    args.emplace_back("-d");
    args.emplace_back(queue);
  }
  // Ends the options; with no file name after it, lp reads standard input.
  args.emplace_back("--");
  return args;
}

LpPrinter::LpPrinter(std::string queue, std::chrono::milliseconds notReadyAfter)
    : queueName(std::move(queue)), notReadyWait(notReadyAfter) {}

void LpPrinter::Print(const PrintJob& job) {
  if (LpQueueRefused(queueName)) throw PrinterFault("lp destination refused: " + queueName);
  const std::string bytes = PrintJobBytes(job, PrinterLineEnd(/*characterDevice=*/false));
  const WriteSignalsBlocked signals;  // lp may end before it has read the job
  PrinterChild lp(LpArguments(job.title, queueName));
  lp.Feed(bytes, notReadyWait, Attention());
  const int status = lp.Wait(notReadyWait, Attention());
  // Tested first because WEXITSTATUS has meaning only for a child that exited.
  if (WIFSIGNALED(status)) {
    throw PrinterFault("lp was ended by signal " + std::to_string(WTERMSIG(status)));
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw PrinterFault("lp exited with status " + std::to_string(WEXITSTATUS(status)) +
                       FirstLine(lp.Messages()));
  }
}

}  // namespace zx
