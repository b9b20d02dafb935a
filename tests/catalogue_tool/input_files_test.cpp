/*
 * Checks how the tool picks its shop file and how it recognises a file that is not text.
 * notTextKind is tried on bytes in memory, while shopFileBeside and shopFileOf work on a real
 * folder tree that GameFolder builds and removes. One test goes through runCatalogueTool with no
 * arguments, where the program's own path is what leads to the shop file.
 */
#include "tools/catalogue/input_files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "temp_path.h"
#include "tools/catalogue/not_text.h"
#include "tools/catalogue/run_catalogue_tool.h"
#include "tools/common/exit_codes.h"

namespace wardrift {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Copies by the view's length, so zero bytes held in a std::string come along.
std::vector<std::uint8_t> bytesOf(std::string_view text) {
  return {text.begin(), text.end()};
}

TEST(NotTextKind, NamesWhatAFileThatIsNoTextLooksLike) {
  std::string zeros(64, '\0');
  std::string utf16 = "\xFF\xFE";
  for (char c : std::string_view("section prices\r\nsection Clothes\r\nhat, 1, hat, 0\r\n")) {
    // Puts a zero byte after each character, which with the FF FE in front makes little-endian
    // UTF-16. Nearly half the bytes are zero, yet the expected kind is none, so zeros alone must
    // not decide.
    utf16 += {c, '\0'};
  }
  struct Case {
    const char* name;
    std::string bytes;
    // Empty means that the bytes are not reported as some other kind of file.
    std::optional<std::string_view> kind;
  };
  // A signature needs more than its first letters: MZ followed by zeros is a program, but "MZ_hat,
  // 1, hat, 0" is an ordinary entry line.
  const Case cases[] = {
      {"a Windows program", "MZ\x90" + zeros, "input.not_shop.windows_program"},
      {"a Linux program",
       "\x7f"
       "ELF" +
           zeros,
       "input.not_shop.linux_program"},
      {"a ZIP archive", "PK\x03\x04" + zeros, "input.not_shop.zip"},
      {"a PNG image", "\x89PNG\r\n\x1a\n" + zeros, "input.not_shop.image"},
      {"other binary data", "\x01\x02\x03\x04" + zeros, "input.not_shop.binary"},
      {"a shop file", "section prices\nsection Clothes\nhat, 1, hat, 0\nend\n", std::nullopt},
      {"a shop file with a stray NUL", "section prices\nhat\0, 1, hat, 0\n" + std::string(200, 'x'),
       std::nullopt},
      {"a shop file whose first item begins with MZ", "MZ_hat, 1, hat, 0\n", std::nullopt},
      {"UTF-16 text", utf16, std::nullopt},
      {"nothing", "", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(notTextKind(bytesOf(c.bytes)), c.kind) << c.name;
}

// A game folder in the temporary folder, removed at the end.
class GameFolder {
 public:
  // The temporary stream is closed at the end of its statement, so the file is complete before a
  // test reads it. It holds one entry line, the count that the report test expects.
  GameFolder() : root_(uniqueTempPath("game")) {
    fs::create_directories(root_ / "data");
    fs::create_directories(root_ / "scripts");
    std::ofstream(root_ / "data" / "shopping.dat") << "section prices\nsection Clothes\n"
                                                      "hat, 1, hat, 0\nend\n";
  }
  // Runs also when a failed ASSERT leaves the test early.
  ~GameFolder() { fs::remove_all(root_); }
  const fs::path& root() const { return root_; }

 private:
  fs::path root_;
};

TEST(ShopFileBeside, IsTheShopFileOfTheGameFolderTheProgramStandsIn) {
  GameFolder game;
  fs::path shop = game.root() / "data" / "shopping.dat";
  // The program may stand in the game folder itself or in one of two folders below it. None of
  // these program files is created, so the search must go by the path alone.
  for (const fs::path& program :
       {game.root() / "wardrift-catalogue.exe", game.root() / "scripts" / "wardrift-catalogue.exe",
        game.root() / "data" / "wardrift-catalogue.exe"}) {
    std::optional<std::string> found = shopFileBeside(program.string());
    ASSERT_TRUE(found) << program;
    // Compares the files and not the spelling, so a path that goes through ".." is accepted as
    // well.
    EXPECT_TRUE(fs::equivalent(*found, shop)) << program;
  }
  EXPECT_EQ(shopFileBeside((uniqueTempPath("no-game") / "x.exe").string()), std::nullopt);
}

TEST(ShopFileBeside, GivesTheReportOfADoubleClickAndOtherwiseSaysHowToDropAFile) {
  GameFolder game;
  ToolContext beside{(game.root() / "wardrift-catalogue.exe").string(), 80};
  // No arguments at all, as when the program is started by a double click.
  ToolResult report = runCatalogueTool({}, beside);
  EXPECT_EQ(report.exitCode, kExitDone);
  EXPECT_THAT(allOutput(report), HasSubstr("entry lines taken: 1\n"));
  ToolContext alone{(uniqueTempPath("no-game") / "wardrift-catalogue.exe").string(), 80};
  ToolResult none = runCatalogueTool({}, alone);
  EXPECT_EQ(none.exitCode, kExitBadInput);
  EXPECT_THAT(none.err,
              HasSubstr("drop the game's data\\shopping.dat onto wardrift-catalogue.exe"));
}

TEST(ShopFileOf, TakesAGameFolderOrADataFolderForItsShopFile) {
  GameFolder game;
  fs::path shop = game.root() / "data" / "shopping.dat";
  EXPECT_TRUE(fs::equivalent(shopFileOf(game.root().string()), shop));
  EXPECT_TRUE(fs::equivalent(shopFileOf((game.root() / "data").string()), shop));
  // The path of a file comes back unchanged, character for character, whereas a folder is searched
  // for its shop file and one without it ends in an exception.
  EXPECT_EQ(shopFileOf(shop.string()), shop.string());
  EXPECT_THROW(shopFileOf((game.root() / "scripts").string()), std::exception);
}

}  // namespace
}  // namespace wardrift
