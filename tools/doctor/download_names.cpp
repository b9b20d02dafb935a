#include "tools/doctor/download_names.h"

#include <cctype>

namespace wardrift::doctor {
namespace {

// "NAME.EXT" as its stem and extension (with its dot); none without a dot.
std::size_t extensionAt(std::string_view name) {
  std::size_t dot = name.rfind('.');
  return dot == std::string_view::npos || dot == 0 ? name.size() : dot;
}

bool endsWithIgnoringCase(std::string_view text, std::string_view end) {
  if (text.size() < end.size()) return false;
  for (std::size_t i = 0; i < end.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[text.size() - end.size() + i])) !=
        std::tolower(static_cast<unsigned char>(end[i]))) {
      return false;
    }
  }
  return true;
}

// " (12)" at the end of `stem`: how long it is, 0 for none.
std::size_t counterAtEnd(std::string_view stem) {
  if (!stem.ends_with(')')) return 0;
  std::size_t open = stem.rfind(" (");
  if (open == std::string_view::npos || open + 3 > stem.size() - 1) return 0;
  for (std::size_t i = open + 2; i + 1 < stem.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(stem[i]))) return 0;
  }
  return stem.size() - open;
}

}  // namespace

std::optional<MeantName> meantName(std::string_view name) {
  MeantName meant;
  std::size_t dot = extensionAt(name);
  std::string_view stem = name.substr(0, dot);
  std::string_view extension = name.substr(dot);
  // A hidden second extension: the stem has one of its own.
  if (extensionAt(stem) != stem.size() && !extension.empty()) {
    meant.hiddenExtension = std::string(extension);
    extension = stem.substr(extensionAt(stem));
    stem = stem.substr(0, extensionAt(stem));
  }
  bool changed = !meant.hiddenExtension.empty();
  // "NAME (1)", "NAME - Copy", "NAME - Copy (2)", as often as they came.
  for (bool more = true; more;) {
    more = false;
    if (std::size_t counter = counterAtEnd(stem)) {
      stem.remove_suffix(counter);
      more = true;
    }
    if (endsWithIgnoringCase(stem, " - Copy")) {
      stem.remove_suffix(7);
      more = true;
    }
    changed |= more;
  }
  if (!changed || stem.empty()) return std::nullopt;
  meant.name = std::string(stem) + std::string(extension);
  return meant;
}

}  // namespace wardrift::doctor
