// Where the shop file lies: "data\shopping.dat" in the host executable's folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wardrift {

// The longest path the host's file functions take, without its NUL.
inline constexpr std::size_t kMaxPathLength = 259;
inline constexpr std::string_view kCatalogueRelativePath = "data\\shopping.dat";

// The text up to and with the executable path's last backslash (all of it
// when it has none), followed by data\shopping.dat. None when the result would
// not fit in kMaxPathLength characters: a cut path could name another file.
std::optional<std::string> catalogueFilePath(std::string_view executablePath);

}  // namespace wardrift
