// Output that cannot be written: a reader that goes away ends the run at
// once and quietly, any other failure with one message; either way with
// status 1. And every form streams: its first output goes out long before
// the last case is answered, so a reader that goes away early stops a sweep
// of any size.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/framework/cli_test_run.h"
#include "cli/framework/program_arguments.h"
#include "console/output_sink.h"

namespace zx {
namespace {

using testing::kTestUsage;

enum class Failure { kNone, kReaderGone, kDiskFull, kClose };

// Takes up to `most` bytes, then fails as `failure` says (kClose: when the
// output is closed).
class FailingSink : public OutputSink {
 public:
  FailingSink(std::size_t taking, Failure failing)
      : OutputSink(false), most(taking), failure(failing) {}

  std::size_t deliveries = 0;
  std::size_t firstDelivery = 0;  // its size
  std::string taken;

 private:
  void Deliver(std::string_view bytes) override {
    if (deliveries++ == 0) firstDelivery = bytes.size();
    if (failure != Failure::kNone && failure != Failure::kClose &&
        taken.size() + bytes.size() > most) {
      throw OutputError(failure == Failure::kReaderGone, failure == Failure::kReaderGone
                                                             ? "Broken pipe"
                                                             : "No space left on device");
    }
    taken.append(bytes);
  }
  void Finish() override {
    if (failure == Failure::kClose) throw OutputError(false, "Input/output error");
  }

  std::size_t most;
  Failure failure;
};

struct Outcome {
  int status = 0;
  std::string err;
};

Outcome RunInto(FailingSink& out, const std::vector<std::string>& args) {
  std::ostringstream err;
  std::istringstream in;
  const int status = RunProgramArguments(args, kTestUsage, out, err, in);
  return {status, err.str()};
}

TEST(OutputErrors, AFailedWriteEndsTheRunWithStatusOne) {
  const std::vector<std::vector<std::string>> commands = {
      {"size", "erlang-b", "--erlangs", "5", "--gos", "0.01"},
      {"size", "erlang-b", "--erlangs", "1:300:1", "--gos", "0.01", "--format", "csv"},
      {"table", "poisson", "--erlangs", "10", "--gos", "0.001"},
      {"delay", "--erlangs", "2", "--t", "0.1", "--format", "json"},
      {"--help"},
      {"--version"},
      {"size", "--help"},
  };
  struct Case {
    Failure failure;
    std::size_t most;  // bytes taken before it fails
    std::string err;
  } cases[] = {
      {Failure::kReaderGone, 0, ""},
      {Failure::kReaderGone, 20, ""},
      {Failure::kDiskFull, 0, "zephrolantimax: write error: No space left on device\n"},
      {Failure::kDiskFull, 20, "zephrolantimax: write error: No space left on device\n"},
      {Failure::kClose, 0, "zephrolantimax: write error: Input/output error\n"},
  };
  for (const std::vector<std::string>& args : commands) {
    for (const Case& c : cases) {
      SCOPED_TRACE(args[0] + " " + args.back() + ", failing after " + std::to_string(c.most));
      FailingSink out(c.most, c.failure);
      const Outcome run = RunInto(out, args);
      EXPECT_EQ(run.status, 1);
      EXPECT_EQ(run.err, c.err);
    }
  }
}

TEST(OutputErrors, EveryFormStreamsAndStopsWhenTheReaderGoes) {
  struct Case {
    std::vector<std::string> args;
  } cases[] = {
      {{"size", "erlang-b", "--erlangs", "0.01:1000:0.01", "--gos", "0.01"}},
      {{"size", "poisson", "--erlangs", "0.01:1000:0.01", "--gos", "0.01", "--format", "csv"}},
      {{"reverse", "erlang-b", "--gos", "0.01:0.5:0.01", "--circuits", "1:1000:1"}},
      {{"table", "erlang-b", "--erlangs", "1:1000:1", "--gos", "0.001", "--format", "json"}},
      {{"delay", "--erlangs", "1:700:1", "--t", "0.1,0.2"}},
      {{"convert", "0.01:999.99:0.01", "erlangs"}},
      // Sweeps no memory could hold, and counts beyond 64 bits, within the
      // engine's bound.
      {{"size", "erlang-b", "--erlangs", "0.000001:1000000000:0.000001", "--gos",
        "0.0000001:0.9999999:0.0000001", "--format", "csv"}},
      {{"reverse", "poisson", "--gos", "0.01", "--circuits", "1:1000000000:1,1:1000000000:1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args[1] + " " + c.args[2]);
    FailingSink out(0, Failure::kReaderGone);
    const Outcome run = RunInto(out, c.args);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "");
    // One block and the record that filled it, not the whole output.
    EXPECT_LE(out.firstDelivery, OutputSink::kBlock + 4096);
    EXPECT_EQ(out.deliveries, 1u);
  }
}

}  // namespace
}  // namespace zx
