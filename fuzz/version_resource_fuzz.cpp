// The doctor's reader of a library's version resource, on arbitrary bytes as
// the resource section: mapped at 0x1000 from the start of the input, the
// resource table that whole section. Reading outside the input is caught by
// the sanitizer; a broken invariant aborts.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "shop_input.h"
#include "tools/doctor/pe_image.h"
#include "tools/doctor/version_resource.h"

namespace wardrift::fuzz {
namespace {

constexpr std::uint32_t kSectionAddress = 0x1000;

doctor::PeHeaders resourceOnlyHeaders(std::uint32_t size) {
  return {true,
          0x10000000,
          kSectionAddress + size,
          0x400,
          kSectionAddress,
          size,
          {{".rsrc", kSectionAddress, size, 0, size}}};
}

bool isVersionText(const std::string& text) {
  int parts = 1;
  bool digit = false;
  for (char c : text) {
    if (c == '.') {
      if (!digit) return false;
      ++parts;
      digit = false;
    } else if (c >= '0' && c <= '9') {
      digit = true;
    } else {
      return false;
    }
  }
  return digit && (parts == 3 || parts == 4);
}

bool isAscii(const std::string& text) {
  for (char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80 || c == '\0') return false;
  }
  return true;
}

}  // namespace
}  // namespace wardrift::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace wardrift;
  using namespace wardrift::fuzz;
  std::span<const std::uint8_t> file(data, size);
  doctor::PeHeaders headers = resourceOnlyHeaders(static_cast<std::uint32_t>(size));
  std::optional<doctor::VersionResource> version = doctor::readVersionResource(headers, file);
  if (!version) return 0;
  require(isVersionText(version->fileVersion), "a file version is three or four numbers");
  require(isAscii(version->companyName) && isAscii(version->productName),
          "the names are ASCII, the rest as '?'");
  require(version->companyName.size() <= size && version->productName.size() <= size,
          "a name is no longer than the resource holds");
  return 0;
}
