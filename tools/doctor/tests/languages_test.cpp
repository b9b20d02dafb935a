// The doctor in each language a player may read: every catalogue complete,
// the language chosen by --lang or else by the system, the text in it on
// every verdict, the JSON in English whatever the language.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "game_copy.h"
#include "nlohmann/json.hpp"
#include "tools/common/display_text.h"
#include "tools/common/language.h"
#include "tools/common/one_line_error.h"
#include "tools/common/tool_result.h"
#include "tools/common/wardrift_version.h"
#include "tools/doctor/doctor.h"
#include "tools/doctor/messages.h"
#include "verdict_folders.h"

namespace wardrift {
// tests/translated_english.txt: en.txt as the translations last followed it.
extern const std::string_view kTranslatedEnglish;
}  // namespace wardrift

namespace wardrift::doctor {
namespace {

using testing::HasSubstr;
using testing_support::DoctorRun;
using testing_support::GameCopy;

// Sorted because a translation may need its arguments in another order than English; only the
// names have to agree.
std::vector<std::string_view> sortedNames(std::string_view text) {
  std::vector<std::string_view> names = argumentNames(text);
  std::sort(names.begin(), names.end());
  return names;
}

TEST(DoctorCatalogues, HaveEveryEnglishMessageWithTheSameArgumentsAndNoOther) {
  const MessageCatalogue& english = englishMessages();
  for (const Language& language : allLanguages()) {
    const MessageCatalogue& messages = messagesIn(language.code);
    for (std::string_view id : english.ids()) {
      std::optional<std::string_view> text = messages.find(id);
      if (!text) {
        // Records the failure and goes on, so one run lists the missing messages of all languages.
        ADD_FAILURE() << language.code << " has no " << id;
      } else {
        EXPECT_EQ(sortedNames(*text), sortedNames(*english.find(id)))
            << language.code << ": " << id;
      }
    }
    // The other direction: an id that was renamed or removed in English but stayed behind in a
    // translation.
    for (std::string_view id : messages.ids()) {
      EXPECT_TRUE(english.find(id)) << language.code << " has " << id << ", which English has not";
    }
  }
}

// A change of the English names each message whose translations must
// follow it: once every language has, tests/translated_english.txt becomes
// a copy of en.txt again.
TEST(DoctorCatalogues, FollowTheEnglishAsItIsNow) {
  const MessageCatalogue& english = englishMessages();
  MessageCatalogue translated(kTranslatedEnglish);
  for (std::string_view id : english.ids()) {
    // Compares optionals, so this fails for a changed text and also for a new id, where the
    // English has a value and the older copy has none.
    EXPECT_EQ(english.find(id), translated.find(id))
        << id << ": the translations follow other English; bring every language up to it, then "
        << "copy messages/en.txt to tests/translated_english.txt";
  }
  for (std::string_view id : translated.ids()) {
    EXPECT_TRUE(english.find(id)) << id << " is no longer in English";
  }
}

// A text that is empty, or that begins or ends with a space, is a piece
// waiting to be glued to another.
TEST(DoctorCatalogues, HoldWholeMessagesOnly) {
  for (const Language& language : allLanguages()) {
    const MessageCatalogue& messages = messagesIn(language.code);
    for (std::string_view id : messages.ids()) {
      std::string_view text = *messages.find(id);
      EXPECT_FALSE(text.empty()) << language.code << ": " << id;
      EXPECT_FALSE(text.starts_with(' ') || text.ends_with(' ')) << language.code << ": " << id;
    }
  }
}

TEST(DoctorCatalogues, AskForEnterInEnglishAsTheShellDoesForEveryOtherTool) {
  // The prompt exists twice, as a catalogue entry and as a constant; changing just one of them
  // fails here.
  EXPECT_EQ(englishMessages().find("press-enter"), kEnglishClosePrompt);
}

// The game folders of every verdict, and a game that is not there.
class VerdictFolders : public testing::Test {
 protected:
  // Fills games_ with the verdict folders in the order writeVerdictFolders returns them and puts
  // the missing game last. The order matters: a test below takes the front one as the ready game.
  VerdictFolders() {
    for (std::string_view verdict :
         testing_support::writeVerdictFolders(pathFromUtf8(root_.folder()))) {
      games_.push_back(root_.folder() + "/" + std::string(verdict) + "/game.exe");
    }
    // No such folder is created, so this entry gives the "error" verdict.
    games_.push_back(root_.folder() + "/missing/game.exe");
  }

  // Each call names its game explicitly; root_ holds the folders and supplies the program path,
  // but has no game of its own.
  DoctorRun run(std::vector<std::string> args, std::vector<std::string> systemLanguages = {}) {
    return root_.runWith(args, "wardrift-doctor.exe", std::move(systemLanguages));
  }

  GameCopy root_;
  std::vector<std::string> games_;
};

// A text without a line break comes back whole, since find then gives npos.
std::string firstLine(const std::string& text) {
  return text.substr(0, text.find('\n'));
}

TEST_F(VerdictFolders, GiveTheVerdictInTheLanguageAskedForAndTheJsonInEnglish) {
  for (const std::string& game : games_) {
    // The JSON run is the reference: its verdict is also the id of the message expected on the
    // text report's first line, so no list of verdicts is kept here.
    DoctorRun json = run({"--json", game});
    nlohmann::json report = nlohmann::json::parse(json.out);
    for (const Language& language : allLanguages()) {
      const MessageCatalogue& messages = messagesIn(language.code);
      SCOPED_TRACE(std::string(language.code) + " " + game);
      DoctorRun text = run({"--lang", std::string(language.code), game});
      EXPECT_EQ(text.exitCode, json.exitCode);
      if (report["verdict"] == "error") {
        EXPECT_EQ(text.out, "");
        EXPECT_EQ(text.err, oneLineError("wardrift-doctor",
                                         messages.format({"no-such-file", {{"path", game}}})));
      } else {
        std::string verdict = report["verdict"];
        // The JSON says "ready" with or without warnings, while the text has a separate message
        // for the second case. The search is in the raw output, so it depends on the space after
        // the colon; if the JSON were printed more tightly, the expected id would stay "ready".
        if (verdict == "ready" && json.out.find("\"severity\": \"warning\"") != std::string::npos) {
          verdict = "ready-with-warnings";
        }
        EXPECT_EQ(firstLine(text.out), messages.format({verdict, {}}));
        EXPECT_THAT(text.out,
                    HasSubstr(messages.format(
                        {"doctor-version", {{"version", std::string(kWardriftVersion)}}})));
      }
      // Checked outside the branches above, so the prompt is translated after an error as well.
      EXPECT_EQ(text.closePrompt, messages.format({"press-enter", {}}));
      // The language can arrive by the option or by the system, and neither may change the JSON by
      // a single byte.
      EXPECT_EQ(run({"--json", "--lang", std::string(language.code), game}).out, json.out);
      EXPECT_EQ(run({"--json", game}, {std::string(language.code)}).out, json.out);
    }
  }
}

TEST_F(VerdictFolders, SpeakTheSystemsLanguageUnlessLangNamesAnother) {
  const std::string& ready = games_.front();
  struct Case {
    std::vector<std::string> system;
    std::vector<std::string> lang;
    std::string_view language;
  };
  // The system's list is tried in order: uk-UA has no match, so pl-PL gives Polish. pt-PT settles
  // for pt-BR, but zh-TW goes to English and not to zh-CN. The option wins over the system, even
  // when it asks for English, and its code may be in lower case.
  const Case cases[] = {
      {{"ru-RU"}, {}, "ru"},
      {{"uk-UA", "pl-PL"}, {}, "pl"},
      {{"zh-TW"}, {}, "en"},
      {{"pt-PT"}, {}, "pt-BR"},
      {{"ru-RU"}, {"--lang", "de"}, "de"},
      {{"ru-RU"}, {"--lang=zh-cn"}, "zh-CN"},
      {{"ru-RU"}, {"--lang", "en"}, "en"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.lang;
    args.push_back(ready);
    EXPECT_EQ(run(args, c.system).out, run({"--lang", std::string(c.language), ready}).out)
        << c.language;
  }
  // If the language were ignored altogether, the comparisons above would be between equal English
  // texts and pass; this line rules that out.
  EXPECT_NE(run({ready}, {"ru-RU"}).out, run({ready}).out);
}

TEST_F(VerdictFolders, WrapEveryLanguageToTheConsolesColumns) {
  constexpr std::size_t kWidth = 40;
  for (const Language& language : allLanguages()) {
    for (const std::string& game : games_) {
      // Calls runDoctor directly because GameCopy's runWith has a fixed width, too large for
      // anything to wrap.
      ToolResult result =
          runDoctor({"--lang", std::string(language.code), game}, {"doctor.exe", kWidth, {}});
      std::istringstream lines(result.out + result.err);
      for (std::string line; std::getline(lines, line);) {
        // The error is one line on standard error, however long.
        if (line.starts_with("wardrift-doctor: ")) continue;
        // Measures columns, not bytes: a Cyrillic letter takes two bytes in UTF-8 but one column,
        // so line.size() would reject lines that fit.
        EXPECT_LE(displayWidth(line), kWidth) << language.code << ": " << line;
      }
    }
  }
}

TEST(LangOption, NamesTheLanguagesWhenItsCodeIsUnknownOrMissing) {
  GameCopy game;
  const std::string codes = languageCodes();
  struct Case {
    std::vector<std::string> args;
    std::string err;
  };
  // The option is stricter than the system's list: "pt" is refused here, though pt-PT from the
  // system leads to pt-BR. An empty code and a missing one give the same message.
  const Case cases[] = {
      {{"--lang", "pt"}, "unknown language pt for --lang (the languages: " + codes + ")"},
      {{"--lang=klingon"}, "unknown language klingon for --lang (the languages: " + codes + ")"},
      {{"--lang="}, "--lang without a language (the languages: " + codes + ")"},
      {{"--lang"}, "--lang without a language (the languages: " + codes + ")"},
  };
  for (const Case& c : cases) {
    DoctorRun run = game.runWith(c.args);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "wardrift-doctor: " + c.err + "\n");
  }
  EXPECT_THAT(game.runWith({"--help"}).out, HasSubstr(codes));
}

TEST(LangOption, CountsWhereverItStandsOnTheLine) {
  GameCopy game;
  std::string russianHelp = game.runWith({"--lang", "ru", "--help"}).out;
  EXPECT_EQ(game.runWith({"--help", "--lang", "ru"}).out, russianHelp);
  // Without this, the equality above would also hold if --lang had no effect on the help.
  EXPECT_NE(game.runWith({"--help"}).out, russianHelp);
  // The unknown option stands before --lang, yet its error is in German, so the language has to be
  // settled before any other argument is reported.
  EXPECT_EQ(game.runWith({"--bogus", "--lang", "de"}).err,
            oneLineError("wardrift-doctor",
                         messagesIn("de").format({"unknown-option", {{"option", "--bogus"}}})));
}

}  // namespace
}  // namespace wardrift::doctor
