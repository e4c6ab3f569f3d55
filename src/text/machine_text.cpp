#include "text/machine_text.h"

#include <cstddef>
#include <nlohmann/json.hpp>

namespace zx {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool NeedsQuotes(std::string_view text) {
  if (text.empty()) return false;
  return text.find_first_of(",\"\r\n") != std::string_view::npos || IsBlank(text.front()) ||
         IsBlank(text.back());
}

// Nothing to escape: printable ASCII without quote and backslash, the
// labels and names of nearly every row.
bool PlainJson(std::string_view text) {
  for (const char c : text) {
    if (c < 0x20 || c == 0x7F || c == '"' || c == '\\' || static_cast<unsigned char>(c) >= 0x80)
      return false;
  }
  return true;
}

void AppendEscapedCode(std::string& out, unsigned code) {
  constexpr char kHex[] = "0123456789abcdef";
  out += "\\u00";
  out += kHex[(code >> 4) & 0x0F];
  out += kHex[code & 0x0F];
}

}  // namespace

void AppendCsvCell(std::string& out, std::string_view text) {
  if (!NeedsQuotes(text)) {
    out.append(text);
    return;
  }
  out += '"';
  for (const char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

std::string CsvCell(std::string_view text) {
  std::string cell;
  AppendCsvCell(cell, text);
  return cell;
}

void AppendJsonString(std::string& out, std::string_view text) {
  if (PlainJson(text)) {
    out += '"';
    out.append(text);
    out += '"';
    return;
  }
  // nlohmann-json escapes the quote, the backslash and the C0 controls, and
  // replaces what is not UTF-8; its text is valid UTF-8, in which 0xC2
  // followed by 0x80 to 0x9F is always one of the C1 controls.
  const std::string dumped = nlohmann::json(std::string(text))
                                 .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  for (std::size_t i = 0; i < dumped.size(); ++i) {
    const auto byte = static_cast<unsigned char>(dumped[i]);
    if (byte == 0x7F) {
      AppendEscapedCode(out, byte);
    } else if (byte == 0xC2 && i + 1 < dumped.size() &&
               static_cast<unsigned char>(dumped[i + 1]) <= 0x9F) {
      AppendEscapedCode(out, static_cast<unsigned char>(dumped[++i]));
    } else {
      out += dumped[i];
    }
  }
}

std::string JsonString(std::string_view text) {
  std::string string;
  AppendJsonString(string, text);
  return string;
}

}  // namespace zx
