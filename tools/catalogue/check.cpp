#include "tools/catalogue/check.h"

#include <algorithm>

#include "tools/catalogue/catalogue_messages.h"

namespace wardrift {

std::vector<Finding> checkedFindings(const ShopReading& shop,
                                     std::span<const std::string_view> ignored) {
  std::vector<Finding> findings = shop.findings();
  std::erase_if(findings, [&](const Finding& finding) {
    return std::find(ignored.begin(), ignored.end(), finding.code) != ignored.end();
  });
  return findings;
}

std::string formatCheck(std::span<const Finding> findings) {
  std::string text;
  for (const Finding& finding : findings) {
    text += compilerStyleLine(finding, catalogueMessages()) + "\n";
  }
  return text;
}

Json checkJson(std::span<const Finding> findings, std::span<const std::string_view> ignored) {
  Json list = Json::array();
  for (const Finding& finding : findings) list.push_back(findingJson(finding, catalogueMessages()));
  return {{"ignored", Json(std::vector<std::string_view>(ignored.begin(), ignored.end()))},
          {"findings", list}};
}

}  // namespace wardrift
