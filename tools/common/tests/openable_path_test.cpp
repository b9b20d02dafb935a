// Paths of any length for the system's file calls.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tools/common/utf8_file.h"

namespace wardrift {
namespace {

// A folder name of `length` characters.
std::string folder(std::size_t length) {
  return std::string(length, 'x');
}

#ifdef _WIN32
struct OpenableCase {
  const char* name;
  std::string given;   // UTF-8
  std::string opened;  // UTF-8, as openablePath gives it
};

// Without this, gtest would print the raw bytes of the struct for a failed case.
void PrintTo(const OpenableCase& c, std::ostream* os) {
  *os << c.name;
}

class OpenablePath : public testing::TestWithParam<OpenableCase> {};

TEST_P(OpenablePath, PutsAFullPathBehindTheLongPathPrefixFromTheFolderCallsLimitOn) {
  const OpenableCase& c = GetParam();
  // Compared as UTF-8 text, so that each separator counts; two paths would compare equal with "/"
  // in place of "\".
  EXPECT_EQ(utf8FromPath(openablePath(c.given)), c.opened);
}

// Behind "C:\" it makes 254 characters, past the limit of 247 before any file name follows. It is
// split into two names because one name may hold 255 at most on the usual file systems.
const std::string kLong = folder(120) + "\\" + folder(130);  // 251 characters
// "C:\" and a folder name: 247 characters, the longest taken as it is.
const std::string kLongestPlain = "C:\\" + folder(244);

// The limit is tried from both sides: 3 + 244 = 247 characters come back unchanged, and one "y"
// more brings the prefix. A short relative path stays relative, while a long one gets the current
// folder before it, so that expectation is built at run time. The lambda makes each case's name
// part of its test's name, so names must differ and hold no spaces or dashes.
INSTANTIATE_TEST_SUITE_P(
    Cases, OpenablePath,
    testing::Values(
        OpenableCase{"Short", "C:\\Games\\game.exe", "C:\\Games\\game.exe"},
        OpenableCase{"ShortRelative", "data\\shopping.dat", "data\\shopping.dat"},
        OpenableCase{"LongestPlain", kLongestPlain, kLongestPlain},
        OpenableCase{"OneCharacterLonger", kLongestPlain + "y", "\\\\?\\" + kLongestPlain + "y"},
        OpenableCase{"Long", "C:\\" + kLong + "\\game.exe", "\\\\?\\C:\\" + kLong + "\\game.exe"},
        OpenableCase{"LongInAnyFolderName", "C:\\" + kLong + "\\Über\\Игры\\ゲーム.exe",
                     "\\\\?\\C:\\" + kLong + "\\Über\\Игры\\ゲーム.exe"},
        // Behind the prefix nothing is taken apart: "/", "." and ".." go first.
        OpenableCase{"LongWithSlashesAndDots",
                     "C:/" + folder(120) + "/skipped/../" + folder(130) + "/./game.exe",
                     "\\\\?\\C:\\" + kLong + "\\game.exe"},
        OpenableCase{"LongOnAShare", "\\\\server\\share\\" + kLong + "\\game.exe",
                     "\\\\?\\UNC\\server\\share\\" + kLong + "\\game.exe"},
        OpenableCase{"LongAndPrefixedAlready", "\\\\?\\C:\\" + kLong + "\\game.exe",
                     "\\\\?\\C:\\" + kLong + "\\game.exe"},
        OpenableCase{"LongRelative", kLong + "\\game.exe",
                     "\\\\?\\" + utf8FromPath(std::filesystem::current_path()) + "\\" + kLong +
                         "\\game.exe"}),
    [](const auto& param) { return std::string(param.param.name); });
#else
TEST(OpenablePath, IsThePathAsGivenOffWindows) {
  // 414 characters with a ".." in them. Path equality compares element by element and resolves
  // nothing, so a ".." folded away would fail the test.
  std::string path = "/" + folder(200) + "/" + folder(200) + "/../game.exe";
  EXPECT_EQ(openablePath(path), std::filesystem::path(path));
}
#endif

}  // namespace
}  // namespace wardrift
