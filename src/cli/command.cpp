/*
 * Joins the command groups into one list, looks up commands and rules by linear search, and
 * formats the loads shown. The list is built on the first call of Commands() and kept until the
 * program ends, so the pointers FindCommand returns stay valid.
 */
#include "cli/command.h"

#include "shell/number_text.h"

namespace zx {

std::span<const Command> Commands() {
  static const std::vector<Command> commands = [] {
    std::vector<Command> all = LostCallsCommands();
    for (std::vector<Command> more : {ErlangCCommands(), ConvertCommands()}) {
      all.insert(all.end(), more.begin(), more.end());
    }
    return all;
  }();
  return commands;
}

const Command* FindCommand(std::string_view verb, std::string_view model) {
  for (const Command& command : Commands()) {
    if (command.verb == verb && command.model == model) return &command;
  }
  return nullptr;
}

const ParamRule* FindRule(const Command& command, Param param) {
  for (const ParamRule& rule : command.params) {
    if (rule.param == param) return &rule;
  }
  return nullptr;
}

std::string EnteredText(double value) {
  const std::string plain = PlainNumberText(value);
  const std::size_t first = plain.find_first_not_of(' ');
  const std::size_t last = plain.find_last_not_of(' ');
  return plain.substr(first, last - first + 1);
}

Field LoadField(double load) { return {"load", load, PictureNumberText(kLoadPicture, load)}; }

void ReverseRow(ResultWriter& out, double load) {
  // One Erlang is 36 CCS, so a load of 2.5 Erlangs gives 90 in the second field.
  out.Row({LoadField(load), {"load-ccs", 36 * load, PictureNumberText(kLoadCcsPicture, 36 * load)}},
          "");
}

}  // namespace zx
