// The version resource of a Windows program: what its file properties show.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "tools/doctor/pe_image.h"

namespace wardrift::doctor {

struct VersionResource {
  std::string fileVersion;  // the fixed file version, as "1.2.3" (a fourth part only when not 0)
  std::string companyName;  // empty when it names none; characters beyond ASCII as '?'
  std::string productName;  // likewise
};

// None when the file has no version resource, or one too damaged to read.
std::optional<VersionResource> readVersionResource(const PeHeaders& headers,
                                                   std::span<const std::uint8_t> file);

}  // namespace wardrift::doctor
