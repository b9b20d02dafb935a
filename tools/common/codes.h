// The stable codes of both tools' findings, in one table. A code, once
// given, keeps its meaning and is never given to another finding; the
// READMEs list the same table, which a test checks.
#pragma once

#include <span>
#include <string_view>

namespace wardrift {

struct CodeEntry {
  std::string_view code;
  std::string_view title;  // short, in English, as the READMEs list it
};

std::span<const CodeEntry> allCodes();

// The title of `code`; empty for a code the table lacks.
std::string_view codeTitle(std::string_view code);

// W1xx the game's executable (the doctor), W2xx the shop file (both tools),
// W3xx Wardrift's copies (the doctor), W4xx the plug-in loader (the doctor),
// W5xx the item table (the catalogue tool), W9xx the input given (W900 on
// the doctor's, W950 on the catalogue tool's).
namespace code {

// The shop file, as both tools tell it.
inline constexpr std::string_view kShopMissing = "W201";
inline constexpr std::string_view kShopPathTooLong = "W202";
inline constexpr std::string_view kShopUtf16 = "W203";
inline constexpr std::string_view kShopByteOrderMark = "W204";
inline constexpr std::string_view kShopNoClothesSection = "W205";
inline constexpr std::string_view kShopNothingToDraw = "W206";
inline constexpr std::string_view kShopLinesNotTaken = "W207";

}  // namespace code
}  // namespace wardrift
