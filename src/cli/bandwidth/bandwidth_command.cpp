// zephrolantimax bandwidth: what voice calls take on the network, without a
// traffic model: the kbit/s of a number of simultaneous calls (--channels),
// or how many calls fit a link (--link-kbps), for a codec, its packetisation,
// the link and the headers (bandwidth/call_bandwidth.h).

#include <CLI/CLI.hpp>
#include <memory>
#include <string>
#include <vector>

#include "bandwidth/call_bandwidth.h"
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

constexpr Param kPtime{"ptime", &kPositive,
                       "the packetisation time in ms (default 20; 30 for g723.1 and for ilbc at "
                       "13.33 kbit/s)"};
constexpr Param kCodecKbps{"codec_kbps", &kPositive,
                           "the codec's rate in kbit/s, in place of its own (needed for opus)"};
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

std::vector<std::string> CodecNames() {
  std::vector<std::string> names;
  for (const bandwidth::Codec& codec : bandwidth::Codecs()) names.emplace_back(codec.name);
  return names;
}

std::vector<std::string> LinkNames() {
  std::vector<std::string> names;
  for (const bandwidth::LinkLayer& layer : bandwidth::LinkLayers()) {
    names.emplace_back(layer.name);
  }
  return names;
}

// A whole count of bytes or calls: its shortest text in every form.
Field CountField(std::string_view name, double value) {
  return {name, value, RoundTripText(value)};
}

class BandwidthRunner : public VerbRunner {
 public:
  void AddTo(CLI::App& sub) override {
    std::string codecHelp = "the codec:";
    for (const bandwidth::Codec& known : bandwidth::Codecs()) {
      codecHelp += Joined({"\n  ", known.name, ": ", known.help});
    }
    sub.add_option("--codec", codec, codecHelp)
        ->required()
        ->check(CLI::IsMember(CodecNames()))
        ->type_name("NAME");
    std::string linkHelp = "the link, its bytes per packet (default ethernet):";
    for (const bandwidth::LinkLayer& layer : bandwidth::LinkLayers()) {
      linkHelp += Joined({"\n  ", layer.name, ": ", layer.help});
    }
    sub.add_option("--link", link, linkHelp)->check(CLI::IsMember(LinkNames()))->type_name("LINK");
    // The options write into the texts of `numbers`, which must not move.
    numbers.reserve(BandwidthSweep().params.size());
    for (const Param* param : BandwidthSweep().params) {
      numbers.push_back({param, {}, nullptr});
      NumberOption& number = numbers.back();
      number.option = sub.add_option(OptionName(*param), number.text,
                                     Joined({param->help, " ", param->rule->range}))
                          ->type_name("LIST");
    }
    sub.add_flag("--ipv6", ipv6, "IPv6 headers (60 bytes of RTP/UDP/IP, not 40)");
    sub.add_flag("--srtp", srtp, "SRTP: a 10-byte authentication tag on each packet");
    sub.add_flag("--crtp", crtp,
                 "compressed RTP/UDP/IP headers, 2 bytes in place of 40 (only with --link ppp)");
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
    settings.codec = bandwidth::FindCodec(codec);
    settings.link = bandwidth::FindLinkLayer(link)->link;
    settings.ipv6 = ipv6;
    settings.srtp = srtp;
    settings.crtp = crtp;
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
    if (crtp && settings.link != bandwidth::Link::kPpp) {
      throw UsageError(
          "--crtp is for point-to-point links (--link ppp): an Ethernet frame cannot shrink below "
          "its minimum");
    }
    if (settings.codec->kbps == 0 && !given.Has(kCodecKbps)) {
      throw UsageError(Joined({codec, " has no rate of its own: give it with --codec-kbps"}));
    }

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
    std::vector<Column> columns{{"codec", codec.size()}, {"link", link.size()}};
    for (const auto& [name, on] : {std::pair{"ipv6", ipv6}, {"srtp", srtp}, {"crtp", crtp}}) {
      if (on) columns.push_back({name, 4});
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
    Case c;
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

  Fields InputFields(const Case& c) const {
    Fields inputs = carriedCells;
    inputs.push_back({"codec", 0, codec, -1, FieldKind::kText});
    inputs.push_back({"link", 0, link, -1, FieldKind::kText});
    for (const auto& [name, on] : {std::pair{"ipv6", ipv6}, {"srtp", srtp}, {"crtp", crtp}}) {
      if (on) inputs.push_back({name, 1, "true", -1, FieldKind::kTruth});
    }
    for (const Param* param : BandwidthSweep().params) {
      if (c.Has(*param)) inputs.push_back({param->name, c.At(*param), EnteredText(c.At(*param))});
    }
    return inputs;
  }

  // Writes the answer of one case; false when it cannot be answered.
  bool Answer(const Case& c, ResultWriter& out) {
    out.BeginCase(InputFields(c));
    bandwidth::CallSettings call = settings;
    if (c.Has(kCodecKbps)) call.codecKbps = c.At(kCodecKbps);
    if (c.Has(kPtime)) call.ptime = c.At(kPtime);
    try {
      const bandwidth::CallBandwidth bytes = bandwidth::BandwidthPerCall(call);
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

  std::string codec;
  std::string link = "ethernet";
  bool ipv6 = false;
  bool srtp = false;
  bool crtp = false;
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
