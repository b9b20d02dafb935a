#include "tools/common/codes.h"

#include <algorithm>
#include <array>

namespace wardrift {
namespace {

constexpr std::array kCodes{
    // The shop file.
    CodeEntry{code::kShopMissing, "no shop file"},
    CodeEntry{code::kShopPathTooLong, "the shop file's path is too long for the plug-in"},
    CodeEntry{code::kShopUtf16, "the shop file is UTF-16 text"},
    CodeEntry{code::kShopByteOrderMark, "the shop file begins with a byte order mark"},
    CodeEntry{code::kShopNoClothesSection, "no clothes section"},
    CodeEntry{code::kShopNothingToDraw, "no clothes for the slots a re-dress sets"},
    CodeEntry{code::kShopLinesNotTaken, "clothes lines left out"},
};

}  // namespace

std::span<const CodeEntry> allCodes() {
  return kCodes;
}

std::string_view codeTitle(std::string_view code) {
  auto entry = std::find_if(kCodes.begin(), kCodes.end(),
                            [code](const CodeEntry& e) { return e.code == code; });
  return entry == kCodes.end() ? std::string_view{} : entry->title;
}

}  // namespace wardrift
