/*
 * Turns the setting's text into a kind and a target, then builds the matching printer from that
 * result alone, so the text is interpreted in one place.
 */
#include "console/printer_setting.h"

#include <string_view>

#include "console/printer_file.h"
#include "console/printer_lp.h"

namespace zx {

PrinterSetting ParsePrinterSetting(const char* setting) {
  // A string_view must not be built from a null pointer, so null becomes an empty view and takes
  // the same branch as "".
  const std::string_view value = setting == nullptr ? std::string_view() : setting;
  if (value.empty()) return {PrinterSetting::Kind::kFile, kDefaultPrinterFile, true};
  if (value == "lp") return {PrinterSetting::Kind::kLp, ""};
  constexpr std::string_view kLpPrefix = "lp:";
  // "lp:office" leaves "office"; "lp:" leaves an empty target, just as "lp" does.
  if (value.starts_with(kLpPrefix)) {
    return {PrinterSetting::Kind::kLp, std::string(value.substr(kLpPrefix.size()))};
  }
  return {PrinterSetting::Kind::kFile, std::string(value)};
}

std::unique_ptr<Printer> MakePrinterFromSetting(const char* setting,
                                                std::chrono::milliseconds notReadyAfter) {
  PrinterSetting parsed = ParsePrinterSetting(setting);
  if (parsed.kind == PrinterSetting::Kind::kLp) {
    return std::make_unique<LpPrinter>(std::move(parsed.target), notReadyAfter);
  }
  return std::make_unique<FilePrinter>(
      std::move(parsed.target), notReadyAfter,
      parsed.defaultFile ? PrinterLinks::kRefuse : PrinterLinks::kFollow);
}

}  // namespace zx
