#pragma once

// The forms the commands write their answers in, listed once: the --format
// option of every command takes its choices and its help from this list, and
// the writer of a form is found in it. A new form is one row (and its
// writer).
//
// The case commands (size, reverse, blocking, table, delay, staff) write
// text, csv, json (one JSON array, written element by element as the answers
// come) and jsonl (JSON Lines: one object a line); plot writes svg and csv.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cli/io/result_writer.h"
#include "plot/figure.h"

namespace zx {

// What a command writes: its cases' answers, or a chart.
enum class Answers { kCases, kCharts };

struct OutputForm {
  std::string_view name;
  // Other names the form is known by; empty when none.
  std::vector<std::string_view> aliases;
  // What the form is, in the option's help ("one array"); empty where its
  // name says it.
  std::string_view help;
  // The writer of a command's answers in this form, or null where only
  // charts take it.
  std::unique_ptr<ResultWriter> (*caseWriter)(TextForm textForm, const std::vector<Column>& columns,
                                              OutputSink& out) = nullptr;
  // The text of a chart in this form, or null where only cases take it.
  std::string (*chartText)(const plot::Figure& figure) = nullptr;

  bool Takes(Answers answers) const {
    return answers == Answers::kCases ? caseWriter != nullptr : chartText != nullptr;
  }
};

// Every form, in the order the help lists them.
const std::vector<OutputForm>& OutputForms();

// The names --format takes (each form's name and aliases).
std::vector<std::string> OutputFormatNames(Answers answers);

// --format's help: each form's name and what it is.
std::string OutputFormatHelp(Answers answers);

// The form of a name or alias among those the answers take; the first of
// them (text, svg) for another name.
const OutputForm& FormNamed(Answers answers, std::string_view name);

// The writer of a command's answers in the form named.
std::unique_ptr<ResultWriter> MakeResultWriter(std::string_view formatName, TextForm textForm,
                                               const std::vector<Column>& columns, OutputSink& out);

}  // namespace zx
