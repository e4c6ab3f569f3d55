/*
 * Checks the two steps apart: first how each text is parsed, then which printer class is built
 * from it and with what target and link rule. The second test only reads the built objects back,
 * so it submits no report.
 */
#include "console/printer_setting.h"

#include <gtest/gtest.h>

#include "console/printer_file.h"
#include "console/printer_lp.h"

namespace zx {
namespace {

using Kind = PrinterSetting::Kind;

TEST(PrinterSettingTest, ValueChoosesFileOrLp) {
  // Near misses matter here: "lpr", "LP" and "reports/lp:1" must stay paths, which holds the match
  // to lower case and to the start of the text.
  struct Case {
    const char* setting;
    Kind kind;
    std::string target;
    bool defaultFile = false;
  } cases[] = {
      {nullptr, Kind::kFile, "zephrolantimax.prn", true},
      {"", Kind::kFile, "zephrolantimax.prn", true},
      {"lp", Kind::kLp, ""},
      {"lp:", Kind::kLp, ""},
      {"lp:office", Kind::kLp, "office"},
      {"lp:-x", Kind::kLp, "-x"},  // kept here, refused when printing
      {"/dev/usb/lp0", Kind::kFile, "/dev/usb/lp0"},
      {"./lp", Kind::kFile, "./lp"},
      {"lpr", Kind::kFile, "lpr"},
      {"LP", Kind::kFile, "LP"},
      {"reports/lp:1", Kind::kFile, "reports/lp:1"},
      // Named by the user: followed as given, even when it is the default's name.
      {"zephrolantimax.prn", Kind::kFile, "zephrolantimax.prn"},
  };
  for (const Case& c : cases) {
    const PrinterSetting parsed = ParsePrinterSetting(c.setting);
    // A std::string cannot be made from null, so the unset case gets a label of its own.
    const std::string shown = c.setting == nullptr ? "(unset)" : c.setting;
    EXPECT_EQ(parsed.kind, c.kind) << shown;
    EXPECT_EQ(parsed.target, c.target) << shown;
    EXPECT_EQ(parsed.defaultFile, c.defaultFile) << shown;
  }
}

TEST(PrinterSettingTest, MakesThePrinterItNames) {
  const auto file = MakePrinterFromSetting(nullptr);
  // The pointer cast gives null for the wrong class, and the assertion then ends the test before
  // the pointer is used.
  const auto* filePrinter = dynamic_cast<const FilePrinter*>(file.get());
  ASSERT_NE(filePrinter, nullptr);
  EXPECT_EQ(filePrinter->Path(), "zephrolantimax.prn");
  EXPECT_EQ(filePrinter->Links(), PrinterLinks::kRefuse);
  const auto named = MakePrinterFromSetting("reports/zx.prn");
  EXPECT_EQ(dynamic_cast<const FilePrinter&>(*named).Links(), PrinterLinks::kFollow);

  const auto lp = MakePrinterFromSetting("lp:office");
  const auto* lpPrinter = dynamic_cast<const LpPrinter*>(lp.get());
  ASSERT_NE(lpPrinter, nullptr);
  EXPECT_EQ(lpPrinter->Queue(), "office");
}

}  // namespace
}  // namespace zx
