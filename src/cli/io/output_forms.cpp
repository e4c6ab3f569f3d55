/*
 * Keeps one table of output forms and answers from it which names an option accepts, how its help
 * reads and which form a name selects. Each lookup filters the table by the kind of answers, so a
 * form added there reaches them all.
 */
#include "cli/io/output_forms.h"

#include <stdexcept>

namespace zx {

const std::vector<OutputForm>& OutputForms() {
  // Order matters: names and help follow it, and the first form that takes the answers is
  // FormNamed's fallback. Being static, the table outlives the references handed out.
  static const std::vector<OutputForm> kForms = {
      {"text", {}, "", MakeTextWriter, nullptr},
      {"svg", {}, "the default", nullptr, plot::FigureSvg},
      {"csv", {}, "", MakeCsvWriter, plot::FigureCsv},
      {"json", {"json-array"}, "one array", MakeJsonArrayWriter, nullptr},
      {"jsonl", {"ndjson"}, "JSON Lines", MakeJsonLinesWriter, nullptr},
  };
  return kForms;
}

std::vector<std::string> OutputFormatNames(Answers answers) {
  std::vector<std::string> names;
  for (const OutputForm& form : OutputForms()) {
    if (!form.Takes(answers)) continue;
    names.emplace_back(form.name);
    for (const std::string_view alias : form.aliases) names.emplace_back(alias);
  }
  return names;
}

std::string OutputFormatHelp(Answers answers) {
  std::vector<std::string> items;
  for (const OutputForm& form : OutputForms()) {
    if (!form.Takes(answers)) continue;
    std::string item(form.name);
    // The aliases are among the option's choices, which the help lists.
    if (!form.help.empty()) {
      item += " (";
      item += form.help;
      item += ")";
    }
    items.push_back(std::move(item));
  }
  std::string help;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // The separator goes before each item but the first: three items read "a, b or c", two "a or
    // b".
    if (i > 0) help += i + 1 == items.size() ? " or " : ", ";
    help += items[i];
  }
  return help;
}

// An unknown or empty name gives the first fitting form rather than an error; it throws only when
// no form fits.
const OutputForm& FormNamed(Answers answers, std::string_view name) {
  const OutputForm* first = nullptr;
  for (const OutputForm& form : OutputForms()) {
    if (!form.Takes(answers)) continue;
    if (first == nullptr) first = &form;
    if (form.name == name) return form;
    for (const std::string_view alias : form.aliases) {
      if (alias == name) return form;
    }
  }
  if (first == nullptr) throw std::logic_error("no output form");
  return *first;
}

std::unique_ptr<ResultWriter> MakeResultWriter(std::string_view formatName, TextForm textForm,
                                               const std::vector<Column>& columns,
                                               OutputSink& out) {
  // The svg row has a null writer, so this call relies on Takes refusing it for kCases.
  return FormNamed(Answers::kCases, formatName).caseWriter(textForm, columns, out);
}

}  // namespace zx
