#include "tools/catalogue/check.h"

#include <algorithm>
#include <vector>

#include "tools/catalogue/catalogue_messages.h"

namespace wardrift {
namespace {

// Hands `take` each finding that --check tells; how many.
std::size_t forEachChecked(const ShopReading& shop, std::span<const std::string_view> ignored,
                           const std::function<void(const Finding&)>& take) {
  std::size_t told = 0;
  shop.forEachFinding([&](const Finding& finding) {
    if (std::find(ignored.begin(), ignored.end(), finding.code) != ignored.end()) return;
    ++told;
    take(finding);
  });
  return told;
}

}  // namespace

std::size_t checkedCount(const ShopReading& shop, std::span<const std::string_view> ignored) {
  if (ignored.empty()) return shop.notes.size() + shop.rejections.size();
  return forEachChecked(shop, ignored, [](const Finding&) {});
}

std::size_t writeCheck(const ShopReading& shop, std::span<const std::string_view> ignored,
                       Output& output) {
  return forEachChecked(shop, ignored, [&](const Finding& finding) {
    output.add(compilerStyleLine(finding, catalogueMessages()) + "\n");
  });
}

std::size_t writeCheckJson(const ShopReading& shop, std::span<const std::string_view> ignored,
                           JsonLine& json) {
  json.member("ignored", Json(std::vector<std::string_view>(ignored.begin(), ignored.end())));
  json.beginArray("findings");
  std::size_t told = forEachChecked(shop, ignored, [&](const Finding& finding) {
    json.element(findingJson(finding, catalogueMessages()));
  });
  json.endArray();
  return told;
}

}  // namespace wardrift
