/*
 * Turns a tree of commands into the text of a completion script for one shell. CompletionScript
 * picks the builder; each builder first flattens the tree with Places, so that every command is
 * known by its path, such as "/plot/blocking". The generated scripts share one scheme: they walk
 * the words before the cursor, extend a path called at whenever path and word together name a
 * known place, and offer what belongs to the place reached. The bash and zsh builders also use
 * ValuesOf to sort options by how their value is completed, while fish gets a separate complete
 * line for each thing it can offer.
 */
#include "cli/framework/completion.h"

#include <stdexcept>

namespace zx {

namespace {

// A command with the words that lead to it: "" for the program, "/plot",
// "/plot/blocking".
struct Place {
  // Paths start with a slash for each word, so the program's own empty path can't collide with a
  // subcommand's.
  std::string at;
  // Points into the caller's tree and owns nothing, so the tree must stay alive and unchanged
  // while the places are in use.
  const CompletedCommand* command;
};

// Walks the tree depth first, a command before its subcommands. For a program with size and plot,
// where plot has blocking, the places come out as "", "/size", "/plot", "/plot/blocking", and the
// scripts list their cases in that order.
void CollectPlaces(const CompletedCommand& command, const std::string& at,
                   std::vector<Place>& places) {
  places.push_back({at, &command});
  for (const CompletedCommand& sub : command.subcommands) {
    CollectPlaces(sub, at + "/" + sub.name, places);
  }
}

std::vector<Place> Places(const CompletedCommand& program) {
  std::vector<Place> places;
  CollectPlaces(program, "", places);
  return places;
}

// The first line of a help text, for a shell that shows one beside a name.
std::string Brief(const std::string& help) { return help.substr(0, help.find('\n')); }

// Text as one word in single quotes: bash and zsh write a quote as '\''.
std::string ShellQuoted(std::string_view text) {
  // A backslash means nothing inside single quotes in these shells, so a quote has to close the
  // string, add an escaped quote and open it again: don't becomes 'don'\''t'.
  std::string quoted = "'";
  for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// Text in fish's single quotes, where \ and ' are escaped.
std::string FishQuoted(std::string_view text) {
  std::string quoted = "'";
  for (const char c : text) {
    if (c == '\\' || c == '\'') quoted += '\\';
    quoted += c;
  }
  return quoted + "'";
}

// Joins with single blanks and no quotes, for bash's compgen -W and fish's -a, which split the
// list again themselves. The words must therefore hold no blanks; the caller quotes the whole
// result once.
std::string Words(const std::vector<std::string>& words) {
  std::string joined;
  for (const std::string& word : words) joined += (joined.empty() ? "" : " ") + word;
  return joined;
}

// Each word in its own quotes, for a shell command line.
std::string QuotedWords(const std::vector<std::string>& words) {
  std::string quoted;
  for (const std::string& word : words) quoted += (quoted.empty() ? "" : " ") + ShellQuoted(word);
  return quoted;
}

std::vector<std::string> SubcommandNames(const CompletedCommand& command) {
  std::vector<std::string> names;
  for (const CompletedCommand& sub : command.subcommands) names.push_back(sub.name);
  return names;
}

// Every spelling of an option is a word of its own, so "--output" and "-o" of one option are both
// offered.
std::vector<std::string> OptionNames(const CompletedCommand& command) {
  std::vector<std::string> names;
  for (const CompletedOption& option : command.options) {
    names.insert(names.end(), option.names.begin(), option.names.end());
  }
  return names;
}

// The case patterns ("'/size' | '/plot'") of every place below the program:
// the words that move the completion on to a subcommand.
std::string SubcommandPatterns(const std::vector<Place>& places, std::string_view separator) {
  std::string patterns;
  for (const Place& place : places) {
    // The program's own path is empty and no typed word leads to it, so it gets no pattern.
    if (place.at.empty()) continue;
    patterns += (patterns.empty() ? "" : std::string(separator)) + ShellQuoted(place.at);
  }
  return patterns;
}

// For every option that takes a value: the pattern "'AT OPTION'" of its
// places and names, by what completes the value.
struct ValuePatterns {
  std::vector<std::pair<std::string, std::vector<std::string>>> choices;  // pattern, words
  std::string files;
  std::string free;
};

// The patterns are matched against "$at $prev", the place and the word before the cursor. An
// option --input, -i of /plot gives '/plot --input' | '/plot -i'; at the program itself the
// pattern starts with the blank, as in ' --input'. Listed choices take precedence over file names,
// and an option that is neither lands in free.
ValuePatterns ValuesOf(const std::vector<Place>& places, std::string_view separator) {
  ValuePatterns values;
  for (const Place& place : places) {
    for (const CompletedOption& option : place.command->options) {
      // A flag is skipped, so that the word after it is completed as an ordinary word of the
      // place.
      if (!option.takesValue) continue;
      std::string pattern;
      for (const std::string& name : option.names) {
        pattern +=
            (pattern.empty() ? "" : std::string(separator)) + ShellQuoted(place.at + " " + name);
      }
      if (!option.choices.empty()) {
        // Choices stay one entry per option because each has its own words, whereas files and free
        // can be merged into a single case branch each.
        values.choices.emplace_back(pattern, option.choices);
      } else if (option.file) {
        values.files += (values.files.empty() ? "" : std::string(separator)) + pattern;
      } else {
        values.free += (values.free.empty() ? "" : std::string(separator)) + pattern;
      }
    }
  }
  return values;
}

std::string BashScript(const CompletedCommand& program) {
  const std::vector<Place> places = Places(program);
  const ValuePatterns values = ValuesOf(places, " | ");
  // COMP_WORDS[0] is the program, so the walk starts at 1, and it stops before the word being
  // typed. A word that matches no pattern, such as an option or its value, leaves at unchanged:
  // after "plot --gos 0.01 blocking" the place is still /plot/blocking.
  std::string s =
      "# bash completion for " + program.name + ", written by '" + program.name +
      " completion bash'.\n"
      "_" +
      program.name +
      "() {\n"
      "  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]} at= i words=\n"
      "  # The subcommands typed so far.\n"
      "  for ((i = 1; i < COMP_CWORD; i++)); do\n"
      "    case \"$at/${COMP_WORDS[i]}\" in\n"
      "      " +
      SubcommandPatterns(places, " | ") +
      ") at=\"$at/${COMP_WORDS[i]}\" ;;\n"
      "    esac\n"
      "  done\n"
      "  # The value of an option.\n"
      "  case \"$at $prev\" in\n";
  // These branches only set words and fall through to the compgen at the end, which filters them
  // by what is typed so far.
  for (const auto& [pattern, words] : values.choices) {
    s += "    " + pattern + ") words=" + ShellQuoted(Words(words)) + " ;;\n";
  }
  // The branch is left out when no option takes a file, since a case branch needs a pattern. It
  // returns early to keep the final compgen from overwriting the file names; compopt tells bash to
  // treat the replies as file names, and its failure is silenced because completion works without
  // it.
  if (!values.files.empty()) {
    s += "    " + values.files +
         ")\n"
         "      compopt -o filenames 2>/dev/null\n"
         "      mapfile -t COMPREPLY < <(compgen -f -- \"$cur\")\n"
         "      return 0\n"
         "      ;;\n";
  }
  // For a value that can't be guessed the reply is emptied, so nothing misleading is offered in
  // its place.
  if (!values.free.empty()) {
    s += "    " + values.free +
         ")\n"
         "      COMPREPLY=()\n"
         "      return 0\n"
         "      ;;\n";
  }
  // Reached when the previous word is not an option awaiting a value. A leading dash then decides
  // between option names and the subcommands or positional words.
  s += "    *)\n"
       "      if [[ $cur == -* ]]; then\n"
       "        case \"$at\" in\n";
  for (const Place& place : places) {
    s += "          " + ShellQuoted(place.at) +
         ") words=" + ShellQuoted(Words(OptionNames(*place.command))) + " ;;\n";
  }
  s += "        esac\n"
       "      else\n"
       "        case \"$at\" in\n";
  for (const Place& place : places) {
    std::vector<std::string> words = SubcommandNames(*place.command);
    words.insert(words.end(), place.command->choices.begin(), place.command->choices.end());
    // A place with neither subcommands nor choices gets no branch; words keeps its empty start
    // value and nothing is offered.
    if (words.empty()) continue;
    s += "          " + ShellQuoted(place.at) + ") words=" + ShellQuoted(Words(words)) + " ;;\n";
  }
  s += "        esac\n"
       "      fi\n"
       "      ;;\n"
       "  esac\n"
       "  mapfile -t COMPREPLY < <(compgen -W \"$words\" -- \"$cur\")\n"
       "}\n"
       "complete -F _" +
       program.name + " " + program.name + "\n";
  return s;
}

// name:help pairs for zsh's _describe, a colon in the name escaped.
std::string Described(const std::string& name, const std::string& help) {
  std::string escaped;
  // _describe splits an entry at its first unescaped colon, so only the name needs escaping. A
  // name a:b with the help "one: two" gives 'a\:b:one: two', still split after the name.
  for (const char c : name) {
    if (c == ':') escaped += '\\';
    escaped += c;
  }
  return ShellQuoted(escaped + ":" + Brief(help));
}

std::string ZshScript(const CompletedCommand& program) {
  const std::vector<Place> places = Places(program);
  const ValuePatterns values = ValuesOf(places, "|");
  const std::string function = "_" + program.name;
  // The #compdef tag must be the first line, where zsh's compinit looks for it. The words array
  // counts from 1 and holds the program there, so the walk starts at 2 where bash starts at 1.
  std::string s = "#compdef " + program.name +
                  "\n"
                  "# zsh completion for " +
                  program.name + ", written by '" + program.name + " completion zsh'.\n" +
                  function +
                  "() {\n"
                  "  local cur=${words[CURRENT]} prev=${words[CURRENT-1]} at= i\n"
                  "  local -a described\n"
                  "  for ((i = 2; i < CURRENT; i++)); do\n"
                  "    case \"$at/${words[i]}\" in\n"
                  "      (" +
                  SubcommandPatterns(places, "|") +
                  ") at=\"$at/${words[i]}\" ;;\n"
                  "    esac\n"
                  "  done\n"
                  "  case \"$at $prev\" in\n";
  // Each of these branches returns, unlike the choices in bash, because compadd has already handed
  // over the matches and the code below would add the place's words to them.
  for (const auto& [pattern, words] : values.choices) {
    s += "    (" + pattern + ") compadd -- " + QuotedWords(words) + "; return ;;\n";
  }
  if (!values.files.empty()) s += "    (" + values.files + ") _files; return ;;\n";
  if (!values.free.empty()) s += "    (" + values.free + ") _message 'a value'; return ;;\n";
  s += "  esac\n"
       "  if [[ $cur == -* ]]; then\n"
       "    case \"$at\" in\n";
  // All places get a branch here, even one without options, which sets an empty list.
  for (const Place& place : places) {
    std::string described;
    for (const CompletedOption& option : place.command->options) {
      for (const std::string& name : option.names) {
        described += " " + Described(name, option.help);
      }
    }
    s += "      (" + ShellQuoted(place.at) + ") described=(" + described + ") ;;\n";
  }
  s += "    esac\n"
       "    _describe -t options option described\n"
       "    return\n"
       "  fi\n"
       "  case \"$at\" in\n";
  for (const Place& place : places) {
    const CompletedCommand& command = *place.command;
    // A branch may have two parts, described subcommands and plain choices; a place that has
    // neither is left out.
    if (command.subcommands.empty() && command.choices.empty()) continue;
    s += "    (" + ShellQuoted(place.at) + ")\n";
    if (!command.subcommands.empty()) {
      std::string described;
      for (const CompletedCommand& sub : command.subcommands) {
        described += " " + Described(sub.name, sub.help);
      }
      s += "      described=(" + described +
           ")\n"
           "      _describe -t commands command described\n";
    }
    if (!command.choices.empty()) s += "      compadd -- " + QuotedWords(command.choices) + "\n";
    s += "      ;;\n";
  }
  // When zsh autoloads the file from its function path, the file's body runs as the function
  // itself, so the first call must go on to the function just defined. When the file is sourced
  // instead, funcstack doesn't name it and compdef registers the function.
  s += "  esac\n"
       "}\n"
       "if [[ ${funcstack[1]} == " +
       function +
       " ]]; then\n"
       "  " +
       function +
       " \"$@\"\n"
       "else\n"
       "  compdef " +
       function + " " + program.name +
       "\n"
       "fi\n";
  return s;
}

std::string FishScript(const CompletedCommand& program) {
  const std::vector<Place> places = Places(program);
  const std::string at = "__" + program.name + "_at";
  // The script's helper function walks the words before the cursor, skipping the first, which is
  // the program, and ends in a test whose status says whether the place reached is the one given
  // as its argument. The -f line turns off file names in general; options that take a file turn
  // them back on.
  std::string s = "# fish completion for " + program.name + ", written by '" + program.name +
                  " completion fish'.\n"
                  "function " +
                  at +
                  "\n"
                  "    set -l words (commandline -opc)\n"
                  "    set -l at ''\n"
                  "    for word in $words[2..-1]\n"
                  "        switch \"$at/$word\"\n"
                  "            case";
  for (const Place& place : places) {
    if (!place.at.empty()) s += " " + FishQuoted(place.at);
  }
  s += "\n"
       "                set at \"$at/$word\"\n"
       "        end\n"
       "    end\n"
       "    test \"$at\" = \"$argv[1]\"\n"
       "end\n"
       "complete -c " +
       program.name + " -f\n";
  for (const Place& place : places) {
    // The condition is a command inside a string, so it is quoted twice: the place for the
    // command, then the whole for the complete line. For /plot of a program zx this gives -n
    // '__zx_at \'/plot\''.
    const std::string head =
        "complete -c " + program.name + " -n " + FishQuoted(at + " " + ShellQuoted(place.at));
    for (const CompletedCommand& sub : place.command->subcommands) {
      s += head + " -a " + FishQuoted(sub.name) + " -d " + FishQuoted(Brief(sub.help)) + "\n";
    }
    if (!place.command->choices.empty()) {
      s += head + " -a " + FishQuoted(Words(place.command->choices)) + "\n";
    }
    for (const CompletedOption& option : place.command->options) {
      std::string line = head;
      for (const std::string& name : option.names) {
        // A name of two characters is a short option and loses one dash, a longer one loses two:
        // "-o" becomes -s o and "--input" becomes -l input. All names go on one line, so fish
        // treats them as one option.
        line += (name.size() == 2 ? " -s " : " -l ") + name.substr(name.size() == 2 ? 1 : 2);
      }
      // -r requires a value and -F allows file names again for this option; -x requires a value
      // but keeps file names out, leaving only the choices added below, if there are any.
      if (option.file) {
        line += " -r -F";
      } else if (option.takesValue) {
        line += " -x";
      }
      if (!option.choices.empty()) line += " -a " + FishQuoted(Words(option.choices));
      s += line + " -d " + FishQuoted(Brief(option.help)) + "\n";
    }
  }
  return s;
}

}  // namespace

// Built on the first call and shared from then on, so the reference stays valid. The names must
// match the comparisons in CompletionScript.
const std::vector<std::string>& CompletionShells() {
  static const std::vector<std::string> kShells = {"bash", "zsh", "fish"};
  return kShells;
}

// The shell's name is compared exactly, case included; any other text throws
// std::invalid_argument.
std::string CompletionScript(const CompletedCommand& program, std::string_view shell) {
  if (shell == "bash") return BashScript(program);
  if (shell == "zsh") return ZshScript(program);
  if (shell == "fish") return FishScript(program);
  throw std::invalid_argument("no completion for the shell " + std::string(shell));
}

}  // namespace zx
