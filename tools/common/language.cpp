#include "tools/common/language.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

namespace wardrift {
namespace {

constexpr std::array kLanguages = {
    Language{"en", "English"}, Language{"ru", "Русский"},     Language{"pt-BR", "Português"},
    Language{"es", "Español"}, Language{"de", "Deutsch"},     Language{"fr", "Français"},
    Language{"pl", "Polski"},  Language{"zh-CN", "简体中文"},
};

std::string lowerAscii(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// A tag's subtags in small letters, without a POSIX locale's ".codeset" and
// "@modifier": "zh_Hant_TW.UTF-8" gives zh, hant, tw.
std::vector<std::string> subtagsOf(std::string_view tag) {
  tag = tag.substr(0, tag.find_first_of(".@"));
  std::vector<std::string> subtags;
  while (!tag.empty()) {
    std::size_t end = tag.find_first_of("-_");
    subtags.push_back(lowerAscii(tag.substr(0, end)));
    tag = end == std::string_view::npos ? std::string_view() : tag.substr(end + 1);
  }
  return subtags;
}

// Whether Chinese of this tag is written in traditional characters: by its
// script when the tag names one, else by the region's usual script.
bool traditionalChinese(std::span<const std::string> subtags) {
  for (const std::string& subtag : subtags) {
    if (subtag == "hant") return true;
    if (subtag == "hans") return false;
  }
  return std::ranges::any_of(subtags, [](const std::string& region) {
    return region == "tw" || region == "hk" || region == "mo";
  });
}

}  // namespace

std::span<const Language> allLanguages() {
  return kLanguages;
}

std::optional<std::string_view> languageNamed(std::string_view code) {
  for (const Language& language : kLanguages) {
    if (lowerAscii(language.code) == lowerAscii(code)) return language.code;
  }
  return std::nullopt;
}

std::string languageCodes() {
  std::string codes;
  for (const Language& language : kLanguages) {
    codes += (codes.empty() ? "" : ", ") + std::string(language.code);
  }
  return codes;
}

// As the locale data of Unicode (CLDR) inherits: every Portuguese, of
// Portugal too, gets the Brazilian text, which its readers read without
// effort (and far better than English); Chinese in traditional characters
// (Taiwan, Hong Kong, Macao) does not get the simplified text, a script of
// its own that CLDR never hands down, so it falls back to English.
std::optional<std::string_view> languageOfTag(std::string_view tag) {
  std::vector<std::string> subtags = subtagsOf(tag);
  if (subtags.empty()) return std::nullopt;
  const std::string& language = subtags.front();
  if (language == "c" || language == "posix") return kEnglish;
  if (language == "pt") return "pt-BR";
  if (language == "zh") {
    if (traditionalChinese(subtags)) return std::nullopt;
    return "zh-CN";
  }
  for (const Language& ours : kLanguages) {
    if (ours.code == language) return ours.code;
  }
  return std::nullopt;
}

std::string_view chosenLanguage(std::span<const std::string> systemTags) {
  for (const std::string& tag : systemTags) {
    if (std::optional<std::string_view> language = languageOfTag(tag)) return *language;
  }
  return kEnglish;
}

}  // namespace wardrift
