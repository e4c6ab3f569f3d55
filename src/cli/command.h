#pragma once

// The commands: each analysis of the screens as a command of one verb and,
// where there is a choice, one model ("size erlang-b", "reverse erlang-c",
// "convert"). A command names the numbers it takes, the results it gives and
// answers one case at a time with the screens' own walks and searches.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/parameter.h"
#include "cli/result_writer.h"

namespace zx {

// A result of a command, and the picture the column text form shows it in
// (empty for the results of a table, which the table text form places).
struct ResultColumn {
  std::string_view name;
  std::string_view picture;
};

struct Command {
  std::string_view verb;
  std::string_view model;  // empty for a verb with one model
  // Every number the command takes, in the order of the output columns.
  std::vector<ParamRule> params;
  bool takes_load = false;
  // The text form is the printed table of each case (table, delay).
  bool table_text = false;
  // The results, given the most t values of any case.
  std::vector<ResultColumn> (*results)(std::size_t thresholds);
  // Answers one case. The inputs have passed their rules and the load is one
  // load. Throws RuntimeFault when the calculation cannot be done.
  void (*answer)(const Case& c, ResultWriter& out);
};

// Every command, verb by verb.
std::span<const Command> Commands();

// The command of a verb and model (empty for a verb without models), or null.
const Command* FindCommand(std::string_view verb, std::string_view model);

// The rule of a param of the command, or null when it does not take it.
const ParamRule* FindRule(const Command& command, Param param);

// The commands' own pieces.
std::vector<Command> LostCallsCommands();  // size, table, reverse: erlang-b, poisson
std::vector<Command> ErlangCCommands();    // delay, reverse erlang-c
std::vector<Command> ConvertCommands();    // convert

// An entered value as the text forms show it: its plain form without the blanks.
std::string EnteredText(double value);

// The offered load in Erlangs as the echo shows it ("###.###").
inline constexpr std::string_view kLoadPicture = "###.###";
Field LoadField(double load);
// The answer of a reverse calculation as its screen shows it: the load as
// "###.###" and 36 times it in CCS as "#####.###".
inline constexpr std::string_view kLoadCcsPicture = "#####.###";
void ReverseRow(ResultWriter& out, double load);

}  // namespace zx
