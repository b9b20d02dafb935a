// Where the shop file lies: "data\shopping.dat" in the host executable's folder.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace wardrift {

// The longest path the host's file functions take, without its NUL.
inline constexpr std::size_t kMaxPathLength = 259;
inline constexpr std::string_view kCatalogueRelativePath = "data\\shopping.dat";

// The shop file's path, NUL-terminated.
template <class Char>
using CataloguePath = std::array<Char, kMaxPathLength + 1>;

// The text up to and with the executable path's last backslash (all of it
// when it has none), followed by data\shopping.dat. False, and nothing built,
// when the result would not fit in kMaxPathLength characters: a cut path
// could name another file.
template <class Char>
bool catalogueFilePath(std::basic_string_view<Char> executablePath, CataloguePath<Char>& out) {
  std::size_t slash = executablePath.rfind(Char('\\'));
  std::size_t folder = slash == executablePath.npos ? executablePath.size() : slash + 1;
  if (folder + kCatalogueRelativePath.size() > kMaxPathLength) return false;
  std::size_t length = 0;
  for (std::size_t i = 0; i < folder; ++i) out[length++] = executablePath[i];
  for (char c : kCatalogueRelativePath) out[length++] = Char(c);
  out[length] = Char(0);
  return true;
}

}  // namespace wardrift
