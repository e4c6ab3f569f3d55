#include "cli/given_arguments.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "cli/case_sweep.h"
#include "cli/command.h"
#include "cli/csv_table.h"
#include "cli/joined.h"
#include "cli/number_list.h"
#include "cli/sweep_builder.h"
#include "cli/usage_error.h"

namespace zx {

namespace {

std::string ReadWholeFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw UsageError("--input: cannot read " + path + ": " + std::strerror(errno));
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The unit of a conversion from an input file: its one unit column.
std::string UnitOfFile(const CsvTable& table, const std::string& path) {
  std::string unit;
  for (const std::string& name : table.header) {
    for (const std::string_view u : {"minutes", "erlangs", "ccs", "seconds"}) {
      if (name != u) continue;
      if (!unit.empty()) {
        throw UsageError(
            Joined({"--input ", path, ": give one unit column, not ", unit, " and ", name}));
      }
      unit = name;
    }
  }
  if (unit.empty()) {
    throw UsageError("--input " + path + ": a column minutes, erlangs, ccs or seconds is needed");
  }
  return unit;
}

}  // namespace

int AnswerGiven(const GivenArguments& given, std::ostream& out) {
  const std::string& verb = given.verb;
  std::optional<CsvTable> table;
  if (given.input) {
    try {
      table = ReadCsvTable(ReadWholeFile(*given.input));
    } catch (const std::invalid_argument& bad) {
      throw UsageError(Joined({"--input ", *given.input, ": ", bad.what()}));
    }
  }
  std::string model = given.model;
  if (verb == "convert") {
    // The unit is the model of a conversion.
    if (table) {
      if (given.value)
        throw UsageError("value: give it on the command line or in --input, not both");
      model = UnitOfFile(*table, *given.input);
    } else {
      if (!given.value) throw UsageError("value is required");
      if (!given.unit) throw UsageError("unit is required");
      model = *given.unit;
    }
  }
  const Command* command = FindCommand(verb, model);
  if (command == nullptr) throw UsageError("no command " + std::string(verb) + " " + model);

  CaseSweep options;
  ParamSet given_params{};
  auto take = [&](Param p, const std::string& text, const std::string& name) {
    const ParamRule* rule = FindRule(*command, p);
    if (rule == nullptr)
      throw UsageError(Joined({name, ": ", verb, " ", model, " takes no ", name}));
    std::vector<double> values;
    try {
      values = ParseNumberList(text);
    } catch (const std::invalid_argument& bad) {
      throw UsageError(name + ": " + bad.what());
    }
    const std::string refused = ValuesProblem(*rule, values);
    if (!refused.empty()) throw UsageError(name + ": " + refused);
    given_params[static_cast<std::size_t>(p)] = true;
    AddToSweep(options, *command, p, std::move(values));
  };
  for (std::size_t i = 0; i < kParamCount; ++i) {
    const auto p = static_cast<Param>(i);
    if (given.numbers[i]) take(p, *given.numbers[i], "--" + std::string(ParamName(p)));
  }
  if (verb == "convert" && given.value) take(*ParamNamed(model), *given.value, "value");

  std::vector<CaseSweep> sweeps;
  if (table) {
    sweeps = InputFileSweeps(*command, *table, options, *given.input);
  } else {
    const std::string problem = CaseProblem(*command, given_params, true);
    if (!problem.empty()) throw UsageError(problem);
    sweeps.push_back(std::move(options));
  }
  const std::unique_ptr<ResultWriter> writer =
      MakeResultWriter(given.format, command->table_text, OutputColumns(*command, sweeps), out);
  return AnswerAll(*command, sweeps, *writer) ? 0 : 1;
}

}  // namespace zx
