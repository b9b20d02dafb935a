/*
 * Brings a Windows path into one plain form in three steps: quotes go first, then a long-path or
 * device prefix, then the separators at the end. Quotes have to go first, since a prefix is
 * recognised only at the very start of the text.
 */
#include "tools/common/windows_path.h"

#include <algorithm>
#include <cctype>

namespace wardrift {
namespace {

bool isSeparator(char c) {
  return c == '\\' || c == '/';
}

// "C:" and what follows it.
bool startsWithDrive(std::string_view path) {
  return path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':';
}

bool startsWithIgnoringCase(std::string_view text, std::string_view start) {
  return text.size() >= start.size() &&
         std::equal(start.begin(), start.end(), text.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) ==
                  std::tolower(static_cast<unsigned char>(b));
         });
}

}  // namespace

std::string plainWindowsPath(std::string_view given) {
  std::string path;
  std::copy_if(given.begin(), given.end(), std::back_inserter(path),
               [](char c) { return c != '"'; });
  std::string_view view = path;
  if (view.starts_with("\\\\?\\") || view.starts_with("\\\\.\\")) {
    std::string_view rest = view.substr(4);
    if (startsWithDrive(rest)) {
      // `rest` points into `path`'s own buffer, so a separate string is built before `path` is
      // overwritten.
      path = std::string(rest);
    } else if (view[2] == '?' && startsWithIgnoringCase(rest, "UNC\\")) {
      // Cutting the four characters of "UNC\" turns \\?\UNC\server\share into \\server\share.
      path = "\\\\" + std::string(rest.substr(4));
    }
  }
  // A drive's root, "C:\", keeps its separator: "C:" alone is the drive's
  // current folder.
  std::size_t keep = startsWithDrive(path) && path.size() >= 3 && isSeparator(path[2]) ? 3 : 1;
  while (path.size() > keep && isSeparator(path.back())) path.pop_back();
  return path;
}

}  // namespace wardrift
