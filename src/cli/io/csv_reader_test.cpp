/*
 * Checks CsvReader on text held in memory: the rows it yields, the lines they start on, the
 * delimiter it settles on and the message that ends a failed read. Two of the tests go through
 * ReadAll, which drains a reader and keeps the message of its std::invalid_argument beside the
 * rows already read. The delimiter test drives the reader itself, since it must ask for
 * Delimiter() once the rows are read.
 */
#include "cli/io/csv_reader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace zx {
namespace {

using namespace std::string_literals;

struct Read {
  std::vector<CsvRow> rows;
  std::string error;  // what ended the reading, if not the end
};

// Rows read before a failure stay in the result, so a case can check them and the message
// together. A std::ios_base::failure is not caught and would fail the test.
Read ReadAll(std::streambuf& text, char delimiter = kFoundDelimiter) {
  CsvReader reader(text, delimiter);
  Read read;
  CsvRow row;
  try {
    while (reader.Next(row)) read.rows.push_back(row);
  } catch (const std::invalid_argument& bad) {
    read.error = bad.what();
  }
  return read;
}

Read ReadAll(const std::string& text, char delimiter = kFoundDelimiter) {
  std::stringbuf buffer(text);
  return ReadAll(buffer, delimiter);
}

TEST(CsvReader, RowsAndTheirLines) {
  struct Case {
    std::string name;
    std::string text;
    std::vector<CsvRow> rows;
    std::string error;  // in the message that ends the reading
  } cases[] = {
      {"plain", "a,b\n1,2\n", {{1, {"a", "b"}}, {2, {"1", "2"}}}, ""},
      {"no final line end", "a,b\n1,2", {{1, {"a", "b"}}, {2, {"1", "2"}}}, ""},
      {"CR LF, blanks around cells",
       "a , b\r\n 1,\t2 \r\n",
       {{1, {"a", "b"}}, {2, {"1", "2"}}},
       ""},
      {"empty lines skipped", "\na\n\n\n1\n,\n", {{2, {"a"}}, {5, {"1"}}}, ""},
      {"byte order mark",
       "\xEF\xBB\xBF"
       "a\n1\n",
       {{1, {"a"}}, {2, {"1"}}},
       ""},
      {"part of a byte order mark is kept",
       "\xEF\xBB"
       "a\n",
       {{1,
         {"\xEF\xBB"
          "a"}}},
       ""},
      {"quoted cells",
       "t,x\n\"0.1, 0.2\",\" a \"\n\"say \"\"hi\"\"\"\n",
       {{1, {"t", "x"}}, {2, {"0.1, 0.2", " a "}}, {3, {"say \"hi\""}}},
       ""},
      {"a line end in quotes",
       "a\n\"1\n2\",3\n4\n",
       {{1, {"a"}}, {2, {"1\n2", "3"}}, {4, {"4"}}},
       ""},
      {"NUL and controls kept",
       "a\n1\0"
       "2,\x1B[m\n"s,
       {{1, {"a"}},
        {2,
         {"1\0"
          "2"s,
          "\x1B[m"}}},
       ""},
      {"quote not closed",
       "a\n1\n\"2,3\n4\n",
       {{1, {"a"}}, {2, {"1"}}},
       "line 3: a quoted cell is not closed"},
      {"empty text", "", {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Read read = ReadAll(c.text);
    EXPECT_EQ(read.rows, c.rows);
    if (c.error.empty()) {
      EXPECT_EQ(read.error, "");
    } else {
      EXPECT_NE(read.error.find(c.error), std::string::npos) << read.error;
    }
  }
}

// The delimiter: the one the header row uses most outside quotes, or the one
// given; the others are text.
TEST(CsvReader, DelimiterOfTheHeaderRowOrGiven) {
  // In "the most used" the header has two semicolons against one comma, so "3,4" stays one cell.
  // The given semicolon is tried on a;b,c, a tie that would go to the comma if the reader chose.
  struct Case {
    std::string name;
    std::string text;
    char delimiter;
    std::vector<CsvRow> rows;
    char found;
  } cases[] = {
      {"commas", "a,b\n1;2,3\n", kFoundDelimiter, {{1, {"a", "b"}}, {2, {"1;2", "3"}}}, ','},
      {"semicolons", "a;b\n1,5;3\n", kFoundDelimiter, {{1, {"a", "b"}}, {2, {"1,5", "3"}}}, ';'},
      {"tabs", "a\tb\n1 2\t3\n", kFoundDelimiter, {{1, {"a", "b"}}, {2, {"1 2", "3"}}}, '\t'},
      {"the most used",
       "a;b;c,d\n1;2;3,4\n",
       kFoundDelimiter,
       {{1, {"a", "b", "c,d"}}, {2, {"1", "2", "3,4"}}},
       ';'},
      {"a tie goes to the comma", "a;b,c\n", kFoundDelimiter, {{1, {"a;b", "c"}}}, ','},
      {"none: a comma", "a\n1\n", kFoundDelimiter, {{1, {"a"}}, {2, {"1"}}}, ','},
      {"quoted delimiters do not count",
       "\"a;b;c\",d\n",
       kFoundDelimiter,
       {{1, {"a;b;c", "d"}}},
       ','},
      {"a quoted line end stays in the header",
       "\"a\n;;\",b\n",
       kFoundDelimiter,
       {{1, {"a\n;;", "b"}}},
       ','},
      {"empty lines before the header", "\n\r\na;b\n", kFoundDelimiter, {{3, {"a", "b"}}}, ';'},
      {"after a byte order mark",
       "\xEF\xBB\xBF"
       "a;b\n",
       kFoundDelimiter,
       {{1, {"a", "b"}}},
       ';'},
      {"given", "a;b,c\n", ';', {{1, {"a", "b,c"}}}, ';'},
      {"given tab: blanks around a cell still go", " a \t b\n", '\t', {{1, {"a", "b"}}}, '\t'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::stringbuf buffer(c.text);
    CsvReader reader(buffer, c.delimiter);
    std::vector<CsvRow> rows;
    CsvRow row;
    while (reader.Next(row)) rows.push_back(row);
    EXPECT_EQ(rows, c.rows);
    EXPECT_EQ(reader.Delimiter(), c.found);
  }
}

// Text without end: a zero byte after another, as /dev/zero gives.
class EndlessZeros : public std::streambuf {
 protected:
  // Each refill offers the same 4096 bytes again, so the end is never reported and memory stays
  // constant. The 0 returned is the first byte as an int, which is distinct from eof.
  int_type underflow() override {
    setg(zeros, zeros, zeros + sizeof zeros);
    return 0;
  }

 private:
  char zeros[4096] = {};
};

TEST(CsvReader, ARowTooLongEndsTheReading) {
  // Leaves one byte for the line end: 65535 bytes and LF make 65536, just the limit, and one more
  // x makes 65537. In quotes the two marks count as well.
  const std::string longest(CsvReader::kLongestRow - 1, 'x');
  struct Case {
    std::string name;
    std::string text;
    std::size_t rows;  // read before the row that is too long
    std::string error;
  } cases[] = {
      {"the longest row", "a\n" + longest + "\n1\n", 3, ""},
      {"one byte more", "a\n" + longest + "x\n1\n", 1,
       "line 2: the row is longer than 65536 bytes"},
      {"in quotes", "a\n\"" + longest + "\"\n", 1, "line 2: the row is longer than 65536 bytes"},
      // The header row is read ahead for its delimiter: as far as its limit.
      {"the longest header", longest + "\n1\n", 2, ""},
      {"a header too long", longest + "xx\n1\n", 0, "line 1: the row is longer than 65536 bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Read read = ReadAll(c.text);
    EXPECT_EQ(read.rows.size(), c.rows);
    EXPECT_EQ(read.error, c.error);
  }
  // No line end ever comes, so only the limit, sixteen blocks of zeros, can end the first row;
  // without it this call would not return.
  EndlessZeros zeros;
  const Read read = ReadAll(zeros);
  EXPECT_TRUE(read.rows.empty());
  EXPECT_EQ(read.error, "line 1: the row is longer than 65536 bytes");
}

}  // namespace
}  // namespace zx
