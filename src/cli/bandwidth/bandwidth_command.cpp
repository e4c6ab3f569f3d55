// zephrolantimax bandwidth: what voice calls take on the network, without a
// traffic model: the kbit/s of a number of simultaneous calls (--channels),
// or how many calls fit a link (--link-kbps), for a codec, its packetisation,
// the link and the headers (bandwidth/call_bandwidth.h).

#include <CLI/CLI.hpp>
#include <memory>
#include <string>
#include <vector>

#include "bandwidth/call_bandwidth.h"
#include "cli/framework/call_options.h"
#include "cli/framework/case_sweep.h"
#include "cli/framework/command_table.h"
#include "cli/io/csv_reader.h"
#include "cli/io/input_file.h"
#include "cli/io/number_list.h"
#include "cli/io/output_forms.h"
#include "text/escaped_text.h"
#include "text/number_text.h"

namespace zx {

namespace {

using param::kCodecKbps;
using param::kPtime;

constexpr Param kChannels{"channels", &kWholeCircuitCount, "the number of simultaneous calls"};
constexpr Param kLinkKbps{"link_kbps", &kNotNegative,
                          "the link's kbit/s in one direction: how many calls fit"};

// Why the numbers given are not one case: the calls are --channels or the
// link's --link-kbps, one of them.
std::string CallsProblem(const ParamSet& given, bool dashes) {
  if (given.Has(kChannels) != given.Has(kLinkKbps)) return {};
  return dashes ? "give --channels N (the kbit/s of N simultaneous calls) or --link-kbps K (the "
                  "calls a link of K kbit/s holds), one of them"
                : "give channels or link_kbps, one of them";
}

// The numbers the command sweeps, the last turning fastest; the results are
// the other columns of its output, passed over in an input file so that an
// output reads back.
const Command& BandwidthSweep() {
  static const Command kCommand{.verb = "bandwidth",
                                .params = {&kCodecKbps, &kPtime, &kChannels, &kLinkKbps},
                                .results = {{"codec"},
                                            {"link"},
                                            {"ipv6"},
                                            {"srtp"},
                                            {"crtp"},
                                            {"calls"},
                                            {"payload_bytes"},
                                            {"packet_bytes"},
                                            {"packets_per_second"},
                                            {"kbps_per_call"},
                                            {"kbps"}},
                                .optional = {&kCodecKbps, &kPtime, &kChannels, &kLinkKbps},
                                .check = CallsProblem};
  return kCommand;
}

// A whole count of bytes or calls: its shortest text in every form.
Field CountField(std::string_view name, double value) {
  return {name, value, RoundTripText(value)};
}

class BandwidthRunner : public VerbRunner {
 public:
  void AddTo(CLI::App& sub) override {
    call.AddTo(sub, true);
    // The options write into the texts of `numbers`, which must not move.
    numbers.reserve(BandwidthSweep().params.size());
    for (const Param* param : BandwidthSweep().params) {
      numbers.push_back({param, {}, nullptr});
      NumberOption& number = numbers.back();
      number.option = sub.add_option(OptionName(*param), number.text,
                                     Joined({param->help, " ", param->rule->range}))
                          ->type_name("LIST");
    }
    sub.add_option("--format", format, OutputFormatHelp(Answers::kCases))
        ->check(CLI::IsMember(OutputFormatNames(Answers::kCases)))
        ->type_name("FORMAT");
    inputOption = sub.add_option("--input", inputPath,
                                 "a csv file, one case per row, its columns named like the "
                                 "numbers (ptime, codec_kbps, channels, link_kbps; - for "
                                 "standard input)")
                      ->type_name("FILE");
    AddDelimiterOption(sub, delimiter);
    if (const Verb* verb = FindVerb("bandwidth")) sub.footer(verb->footer);
  }

  int Run(OutputSink& out, std::istream& in) override {
    settings = call.Settings();
    const Command& command = BandwidthSweep();
    CaseSweep sweep;
    for (const NumberOption& number : numbers) {
      if (number.option->count() == 0) continue;
      const std::string name = OptionName(*number.param);
      CheckOptionLength(name, number.text);
      const std::string problem = AddGiven(sweep, command, *number.param, number.text, false);
      if (!problem.empty()) throw UsageError(Joined({name, ": ", problem}));
    }
    const ParamSet fromOptions = GivenParams(command, sweep);
    InputFile file;
    FileColumns columns;
    const bool fromFile = inputOption->count() > 0;
    if (fromFile) {
      OpenInput(file, inputPath, in, DelimiterNamed(delimiter), &out);
      columns = ReadFileColumns(command, file, fromOptions);
    }
    ParamSet given = fromOptions;
    for (const Param* param : command.params) {
      if (columns.given.Has(*param)) given.Add(*param);
    }
    const std::string problem = CaseProblem(command, given, true);
    if (!problem.empty()) {
      throw UsageError(fromFile ? problem + " (an option or a column)" : problem);
    }
    fit = given.Has(kLinkKbps);
    // What no case could change is refused as a whole.
    call.Check(given);

    // The carried columns come first, as the file has them.
    std::vector<Column> outputColumns = columns.carried.OutputColumns();
    for (Column& column : Columns(sweep, columns.given)) outputColumns.push_back(std::move(column));
    const std::unique_ptr<ResultWriter> writer =
        MakeResultWriter(format, TextForm::kColumns, outputColumns, out);
    bool allAnswered = true;
    if (fromFile) {
      CsvRow row;
      for (RowRead read = ReadRow(file, row, *writer); read != RowRead::kEnd;
           read = ReadRow(file, row, *writer)) {
        if (read == RowRead::kFailed) {
          allAnswered = false;
          break;
        }
        allAnswered = AnswerSweep(RowSweep(command, columns, row, sweep), *writer) && allAnswered;
      }
    } else {
      allAnswered = AnswerSweep(sweep, *writer);
    }
    writer->Finish();
    return allAnswered ? 0 : 1;
  }

 private:
  // The cells of the input file's row under the columns carried through.
  Fields carriedCells;
  std::string delimiter;

  struct NumberOption {
    const Param* param = nullptr;
    std::string text;
    CLI::Option* option = nullptr;
  };

  std::vector<Column> Columns(const CaseSweep& sweep, const ParamSet& fileColumns) const {
    std::vector<Column> columns{{"codec", call.CodecName().size()},
                                {"link", call.LinkName().size()}};
    for (const auto& [name, on] : call.Flags()) {
      if (on) columns.push_back({std::string(name), 4});
    }
    auto width = [&](const Param& param) {
      // The values of a file's column are not known before their rows.
      constexpr std::size_t kFileCellWidth = 6;
      std::size_t widest = fileColumns.Has(param) ? kFileCellWidth : kReadableWidth;
      for (const auto& [p, list] : sweep.lists) {
        if (p != &param) continue;
        widest = 0;
        for (const double x : list->WidestValues()) {
          widest = std::max(widest, EnteredText(x).size());
        }
      }
      return widest;
    };
    columns.push_back({"codec_kbps", width(kCodecKbps)});
    columns.push_back({"ptime", width(kPtime)});
    columns.push_back({fit ? "link_kbps" : "channels", width(fit ? kLinkKbps : kChannels)});
    if (fit) columns.push_back({"calls", kReadableWidth});
    for (const char* result :
         {"payload_bytes", "packet_bytes", "packets_per_second", "kbps_per_call", "kbps"}) {
      columns.push_back({result, kReadableWidth});
    }
    return columns;
  }

  // Answers every case of a sweep, each failure on its own row; false when
  // one failed. A row of a file that cannot be answered is its error.
  bool AnswerSweep(const CaseSweep& sweep, ResultWriter& out) {
    SweepCases cases(sweep);
    carriedCells = sweep.carried;
    CaseValues c;
    bool allAnswered = true;
    while (cases.Next(c)) {
      if (!sweep.problem.empty()) {
        out.BeginCase(InputFields(c));
        out.Error(sweep.problem);
        return false;
      }
      allAnswered = Answer(c, out) && allAnswered;
    }
    return allAnswered;
  }

  Fields InputFields(const CaseValues& c) const {
    Fields inputs = carriedCells;
    inputs.push_back({"codec", 0, call.CodecName(), -1, FieldKind::kText});
    inputs.push_back({"link", 0, call.LinkName(), -1, FieldKind::kText});
    for (const auto& [name, on] : call.Flags()) {
      if (on) inputs.push_back({name, 1, "true", -1, FieldKind::kTruth});
    }
    for (const Param* param : BandwidthSweep().params) {
      if (c.Has(*param)) inputs.push_back({param->name, c.At(*param), EnteredText(c.At(*param))});
    }
    return inputs;
  }

  // Writes the answer of one case; false when it cannot be answered.
  bool Answer(const CaseValues& c, ResultWriter& out) {
    out.BeginCase(InputFields(c));
    try {
      const bandwidth::CallBandwidth bytes = bandwidth::BandwidthPerCall(CaseCall(settings, c));
      Fields results;
      if (!c.Has(kCodecKbps)) results.push_back(EngineField("codec_kbps", bytes.codecKbps));
      if (!c.Has(kPtime)) results.push_back(EngineField("ptime", bytes.ptime));
      const double calls = fit ? bandwidth::CallsThatFit(bytes, c.At(kLinkKbps)) : c.At(kChannels);
      if (fit) results.push_back(CountField("calls", calls));
      results.push_back(CountField("payload_bytes", bytes.payloadBytes));
      results.push_back(CountField("packet_bytes", bytes.packetBytes));
      results.push_back(EngineField("packets_per_second", bytes.packetsPerSecond));
      results.push_back(EngineField("kbps_per_call", bytes.kbpsPerCall));
      results.push_back(EngineField("kbps", bandwidth::GroupKbps(bytes, calls)));
      out.Row(results, "");
      return true;
    } catch (const std::invalid_argument& refused) {
      out.Error(refused.what());
    }
    return false;
  }

  CallOptions call;
  bool fit = false;
  std::string format = "text";
  std::string inputPath;
  CLI::Option* inputOption = nullptr;
  std::vector<NumberOption> numbers;
  bandwidth::CallSettings settings;
};

}  // namespace

std::unique_ptr<VerbRunner> MakeBandwidthRunner() { return std::make_unique<BandwidthRunner>(); }

}  // namespace zx
