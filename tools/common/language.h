// The languages a player may read the doctor in, and which of them a
// system's language asks for.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace wardrift {

struct Language {
  std::string_view code;  // as --lang takes it: "en", "pt-BR", "zh-CN"
  std::string_view name;  // the language's name in itself, as --help lists it
};

// English first: the source of every translation, and the language a player
// gets when none of the others is theirs.
std::span<const Language> allLanguages();
inline constexpr std::string_view kEnglish = "en";

// The language of ours that --lang names (its code, in capitals or not).
std::optional<std::string_view> languageNamed(std::string_view code);

// The codes, as a list in a sentence: "en, ru, ..., zh-CN".
std::string languageCodes();

// The language of ours that a system's language tag asks for: a Windows
// locale name ("pt-BR", "zh-Hant-TW") or a POSIX locale ("ru_RU.UTF-8",
// "sr_RS@latin", "C"); none when it is a language we do not have.
std::optional<std::string_view> languageOfTag(std::string_view tag);

// The first of the system's tags, most wanted first, that is a language of
// ours; English when none is.
std::string_view chosenLanguage(std::span<const std::string> systemTags);

}  // namespace wardrift
