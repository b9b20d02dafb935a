// The rule on the file's size: the plug-in reads the whole shop file at
// every re-dress, while the game waits.
#include <cstdio>

#include "tools/catalogue/input_limits.h"
#include "tools/catalogue/note_rules.h"
#include "tools/common/codes.h"

namespace wardrift {
namespace {

// "12.3": megabytes or seconds as the message gives them.
std::string oneDecimal(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

}  // namespace

std::optional<Finding> largeFileNote(const ShopReading& shop) {
  if (shop.bytes.size() <= kStatedShopBytes) return std::nullopt;
  double bytes = static_cast<double>(shop.bytes.size());
  Message message{"shop.too_large",
                  {{"megabytes", oneDecimal(bytes / (1u << 20))},
                   {"limit", std::to_string(kStatedShopBytes >> 20)},
                   {"seconds", oneDecimal(bytes / kReaderBytesPerSecond)}}};
  Finding finding =
      noteFinding(code::kShopTooLarge, message, {"todo.keep_shop_small", {}}, Severity::kWarning);
  finding.place = {shop.fileName, 1};
  return finding;
}

}  // namespace wardrift
