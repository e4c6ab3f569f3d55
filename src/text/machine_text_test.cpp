#include "text/machine_text.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

namespace zx {
namespace {

using namespace std::string_literals;

TEST(MachineText, CsvCellsQuotedWhereAReaderWouldChangeThem) {
  struct Case {
    std::string text;
    std::string cell;
  } cases[] = {
      {"", ""},
      {"09:00", "09:00"},
      {"a,b", "\"a,b\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"\"", "\"\"\"\""},
      {"two\nlines", "\"two\nlines\""},
      {"cr\r", "\"cr\r\""},
      // Blanks at either end, which a reader drops from an unquoted cell.
      {" lead", "\" lead\""},
      {"trail\t", "\"trail\t\""},
      {"in side", "in side"},
      // Every other byte as it is.
      {"\xEF\xBB\xBF"
       "bom\x07\xFF"s,
       "\xEF\xBB\xBF"
       "bom\x07\xFF"s},
      {"a\0b"s, "a\0b"s},
  };
  for (const Case& c : cases) EXPECT_EQ(CsvCell(c.text), c.cell) << c.text;
}

TEST(MachineText, JsonStringsReadBackAsTheSameBytesAndHoldNoControl) {
  struct Case {
    std::string text;
    std::string json;
  } cases[] = {
      {"", "\"\""},
      {"plain 09:00", "\"plain 09:00\""},
      {"q\"b\\", "\"q\\\"b\\\\\""},
      {"nl\ntab\t", "\"nl\\ntab\\t\""},
      {"\x1B[2J\x07", "\"\\u001b[2J\\u0007\""},
      {"a\0b"s, "\"a\\u0000b\""},
      {"del\x7F", "\"del\\u007f\""},
      // The C1 controls (U+009B is the 8-bit CSI); other UTF-8 as it is.
      {"\xC2\x9B"
       "31m\xC2\x80",
       "\"\\u009b31m\\u0080\""},
      {"Z\xC3\xBCrich \xEF\xBB\xBF \xC2\xA0", "\"Z\xC3\xBCrich \xEF\xBB\xBF \xC2\xA0\""},
  };
  for (const Case& c : cases) {
    const std::string json = JsonString(c.text);
    EXPECT_EQ(json, c.json) << c.text;
    EXPECT_EQ(nlohmann::json::parse(json).get<std::string>(), c.text) << c.json;
  }
  // JSON cannot carry what is not UTF-8: U+FFFD stands for it.
  EXPECT_EQ(JsonString("a\xFF"
                       "b"),
            "\"a\xEF\xBF\xBD"
            "b\"");
  std::string appended = "x:";
  AppendJsonString(appended, "y");
  EXPECT_EQ(appended, "x:\"y\"");
}

}  // namespace
}  // namespace zx
