// Which language a player reads: the one their system asks for when we have
// it, English otherwise.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tools/common/language.h"

namespace wardrift {
namespace {

TEST(LanguageOfTag, TakesWindowsAndPosixNamesOfTheLanguagesWeHave) {
  struct Case {
    const char* tag;
    std::optional<std::string_view> language;
  };
  const Case cases[] = {
      {"en-US", "en"},
      {"en_GB.UTF-8", "en"},
      {"ru-RU", "ru"},
      {"ru_UA.UTF-8", "ru"},
      {"pt-BR", "pt-BR"},
      {"pt_BR.UTF-8", "pt-BR"},
      {"es-MX", "es"},
      {"es_ES@euro", "es"},
      {"de-AT", "de"},
      {"DE_ch.utf8", "de"},
      {"fr-CA", "fr"},
      {"pl_PL.ISO-8859-2", "pl"},
      {"pl", "pl"},
      {"zh-CN", "zh-CN"},
      {"zh_CN.GB18030", "zh-CN"},
      {"zh-SG", "zh-CN"},
      {"zh-Hans-HK", "zh-CN"},
      {"zh", "zh-CN"},
      // POSIX's own locale is English.
      {"C", "en"},
      {"C.UTF-8", "en"},
      {"POSIX", "en"},
  };
  for (const Case& c : cases) EXPECT_EQ(languageOfTag(c.tag), c.language) << c.tag;
}

TEST(LanguageOfTag, GivesPortugalsPortugueseTheBrazilianTextButTraditionalChineseNone) {
  EXPECT_EQ(languageOfTag("pt-PT"), "pt-BR");
  EXPECT_EQ(languageOfTag("pt_AO.UTF-8"), "pt-BR");
  for (const char* tag : {"zh-TW", "zh_HK.UTF-8", "zh-MO", "zh-Hant", "zh-Hant-CN"}) {
    EXPECT_EQ(languageOfTag(tag), std::nullopt) << tag;
  }
}

TEST(LanguageOfTag, HasNoneForOtherLanguagesAndNoTag) {
  for (const char* tag : {"uk-UA", "ja_JP.UTF-8", "sr_RS@latin", "", ".UTF-8", "@latin", "e"}) {
    EXPECT_EQ(languageOfTag(tag), std::nullopt) << tag;
  }
}

TEST(ChosenLanguage, IsTheFirstTagWeHaveElseEnglish) {
  struct Case {
    std::vector<std::string> tags;
    std::string_view language;
  };
  const Case cases[] = {
      {{"de-DE", "fr-FR"}, "de"},
      // Windows in Ukrainian with a Russian locale: the locale's language.
      {{"uk-UA", "ru-RU"}, "ru"},
      {{"zh-TW", "ja-JP"}, "en"},
      {{}, "en"},
  };
  for (const Case& c : cases) EXPECT_EQ(chosenLanguage(c.tags), c.language) << c.tags.size();
}

TEST(LanguageNamed, TakesEachCodeInCapitalsOrNotAndNothingElse) {
  for (const Language& language : allLanguages()) {
    EXPECT_EQ(languageNamed(language.code), language.code);
  }
  EXPECT_EQ(languageNamed("PT-br"), "pt-BR");
  for (const char* code : {"pt", "pt_BR", "zh", "english", "", "ru "}) {
    EXPECT_EQ(languageNamed(code), std::nullopt) << code;
  }
}

TEST(AllLanguages, StartWithEnglishAndListEveryCodeOnce) {
  ASSERT_FALSE(allLanguages().empty());
  EXPECT_EQ(allLanguages().front().code, kEnglish);
  EXPECT_EQ(languageCodes(), "en, ru, pt-BR, es, de, fr, pl, zh-CN");
}

}  // namespace
}  // namespace wardrift
