/*
 * Checks that catalogueFilePath keeps an executable's path up to its last backslash and puts
 * data\shopping.dat after it, for narrow and wide characters alike.
 */
#include "catalogue/catalogue_path.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace wardrift {
namespace {

// The path built for `executable`, or none.
template <class Char>
std::optional<std::basic_string<Char>> built(std::basic_string<Char> executable) {
  CataloguePath<Char> path;
  // Filler, so that the text read back from path.data() ends only at a null that catalogueFilePath
  // wrote.
  path.fill(Char('#'));
  if (!catalogueFilePath(std::basic_string_view<Char>(executable), path)) return std::nullopt;
  return std::basic_string<Char>(path.data());
}

TEST(CatalogueFilePath, KeepsTheFolderWithItsLastBackslash) {
  EXPECT_EQ(built<char>("C:\\Games\\Host\\host.exe"), "C:\\Games\\Host\\data\\shopping.dat");
  // The same rule for the wide path of the plug-in on Windows.
  EXPECT_EQ(built<wchar_t>(L"C:\\Games\\\u0418\u0433\u0440\u0430\\host.exe"),
            L"C:\\Games\\\u0418\u0433\u0440\u0430\\data\\shopping.dat");
}

TEST(CatalogueFilePath, AppendsToTheWholeTextWithoutABackslash) {
  EXPECT_EQ(built<char>("host.exe"), "host.exedata\\shopping.dat");
  EXPECT_EQ(built<char>(""), "data\\shopping.dat");
}

// The added name has 17 characters: 242 + 17 = 259, which with the ending null makes 260; one more
// is refused. The executable's own name does not count, so the 268-character input passes here.
TEST(CatalogueFilePath, TakesAFolderOf242CharactersAndRefusesALongerOne) {
  std::string folder242 = "C:\\" + std::string(238, 'f') + "\\";
  ASSERT_EQ(folder242.size(), 242u);
  auto path = built(folder242 + "a-long-executable-name.exe");
  ASSERT_TRUE(path.has_value());
  EXPECT_EQ(path->size(), 259u);

  std::string folder243 = "C:\\" + std::string(239, 'f') + "\\";
  EXPECT_EQ(built(folder243 + "host.exe"), std::nullopt);
}

}  // namespace
}  // namespace wardrift
