/*
 * Runs one unit conversion from start to finish: draws the title, asks until a value passes the
 * limits, prints the results, then turns the closing key into the id of the next screen. The
 * UnitConversion record looked up from the unit supplies the wording and reply columns, so the
 * same path serves each unit. No value is kept between runs.
 */
#include "misc/conversion_screen.h"

#include <string>

#include "console/cp437.h"
#include "shell/entry_field.h"
#include "shell/number_text.h"
#include "shell/reply_value.h"
#include "shell/screen_kit.h"

namespace zx {

namespace {

constexpr int kQuestionRow = 9;
constexpr int kQuestionColumn = 2;
constexpr int kTitleColumn = 19;
constexpr int kResultColumn = 4;
constexpr int kResultRows[] = {14, 16, 18};

// A plain numeric field: no hint line and no E or P reply, so a letter is
// just a reply of value 0. A refused value gives ErrorTone, its reply is
// blanked and the question asked again; there is no other way out.
double AskQuantity(Program& program, const UnitConversion& conversion) {
  Screen& screen = program.GetScreen();
  for (;;) {
    WriteAt(screen, kQuestionRow, kQuestionColumn, conversion.question, role::kText);
    screen.MoveTo(kQuestionRow, conversion.replyColumn);
    // The limit check sees only the parsed number, not the text: "1,5" arrives as 1 and passes for
    // Erlangs, while "nan" is refused.
    const double value = ReplyValue(ReadReply(program));
    if (CheckConversionValue(conversion, value) == ConversionCheck::kAccepted) return value;
    ErrorTone(program);
    screen.SetColours(role::kValue.fg, role::kValue.bg);
    screen.BlankRow(kQuestionRow, conversion.blankFromColumn, Screen::kCols);
  }
}

// Row i pairs results[i] with toUnits[i], so both must be in the same order, with no more results
// than kResultRows has entries. For 120 minutes the first row reads 120 Minutes = 2.000 Erlangs.
void ShowResults(Screen& screen, const UnitConversion& conversion, double value) {
  const std::string plain = PlainNumberText(value);
  const auto results = ConvertedValues(conversion.from, value);
  for (std::size_t i = 0; i < results.size(); ++i) {
    const std::string shown = PictureNumberText(kConversionPicture, results[i]);
    WriteSegments(screen, kResultRows[i], kResultColumn,
                  {{plain, role::kText},
                   {conversion.fromLabel, role::kText},
                   {shown, role::kHotKey},
                   {conversion.toUnits[i], role::kText}});
  }
}

}  // namespace

ScreenId ConversionScreen(Program& program, TrafficUnit from) {
  const UnitConversion& conversion = ConversionFrom(from);
  NewScreen(program);
  Screen& screen = program.GetScreen();
  WriteRule(screen, 2, 1, cp437::kSingleHorizontal, 79);
  WriteAt(screen, 2, kTitleColumn, conversion.title, role::kTitle);
  BottomSingleRule(screen);

  const double value = AskQuantity(program, conversion);
  ShowResults(screen, conversion, value);
  // Drawn only after a value is accepted, so C and E are not on offer while the question is open.
  ActionBar(screen, 28, {{"C", "alculate Another"}, {"E", "xit"}});
  return KeyChoice(program, "CE") == 'C' ? ConversionScreenId(from) : ScreenId::kMiscellaneousMenu;
}

ScreenId ConversionScreenId(TrafficUnit from) {
  switch (from) {
    case TrafficUnit::kMinutes:
      return ScreenId::kConvertMinutes;
    case TrafficUnit::kErlangs:
      return ScreenId::kConvertErlangs;
    case TrafficUnit::kCcs:
      return ScreenId::kConvertCcs;
    case TrafficUnit::kSeconds:
      return ScreenId::kConvertSeconds;
  }
  // Reached only when the value matches none of the cases; the menu is then the fallback.
  return ScreenId::kMiscellaneousMenu;
}

}  // namespace zx
