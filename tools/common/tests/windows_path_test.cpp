// Every form of a Windows path a player, Explorer or cmd hands over, made
// the one form both tools take: the same rule natively and on Windows.
#include "tools/common/windows_path.h"

#include <gtest/gtest.h>

#include <string>

namespace wardrift {
namespace {

// One row: a path as it is handed over and the form plainWindowsPath must make of it. The test
// compares text only, so none of the paths has to exist.
struct PathCase {
  const char* name;
  const char* given;
  const char* plain;
};

void PrintTo(const PathCase& c, std::ostream* os) {
  *os << c.name;
}

class PlainWindowsPath : public testing::TestWithParam<PathCase> {};

TEST_P(PlainWindowsPath, IsThePathAsTheGameSeesItsOwn) {
  EXPECT_EQ(plainWindowsPath(GetParam().given), GetParam().plain);
}

// Quotes, trailing separators and the long path prefix go, but only where the path keeps its
// meaning. "C:\" keeps its backslash, because "C:" alone means the current folder of that drive;
// D:\" loses just the quote and ends as "D:\". Behind "\\?\", "UNC\server" turns back into
// "\\server", in capitals or not. "\\.\" goes before a drive letter but stays before "pipe", which
// has no plain form. Relative paths stay relative, and forward slashes are not turned round.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlainWindowsPath,
    testing::Values(
        PathCase{"Plain", "C:\\Games\\My Game\\game.exe", "C:\\Games\\My Game\\game.exe"},
        // cmd's reading of "C:\Games\My Game\": the backslash keeps the quote.
        PathCase{"TrailingQuoteLeftByCmd", "C:\\Games\\My Game\"", "C:\\Games\\My Game"},
        PathCase{"QuotesAround", "\"C:\\Games\\My Game\\game.exe\"",
                 "C:\\Games\\My Game\\game.exe"},
        PathCase{"TrailingBackslash", "C:\\Games\\My Game\\", "C:\\Games\\My Game"},
        PathCase{"TrailingBackslashes", "C:\\Games\\\\", "C:\\Games"},
        PathCase{"ForwardSlashes", "C:/Games/My Game/", "C:/Games/My Game"},
        PathCase{"DrivesRootKeepsItsBackslash", "C:\\", "C:\\"},
        PathCase{"DrivesRootWithAQuote", "D:\\\"", "D:\\"},
        PathCase{"LongPathPrefix", "\\\\?\\C:\\Games\\game.exe", "C:\\Games\\game.exe"},
        PathCase{"LongPathPrefixOfAShare", "\\\\?\\UNC\\server\\share\\game.exe",
                 "\\\\server\\share\\game.exe"},
        PathCase{"LongPathPrefixOfAShareInLowerCase", "\\\\?\\unc\\server\\share\\game.exe",
                 "\\\\server\\share\\game.exe"},
        PathCase{"DevicePrefix", "\\\\.\\C:\\Games\\game.exe", "C:\\Games\\game.exe"},
        PathCase{"PipeStaysAPipe", "\\\\.\\pipe\\game", "\\\\.\\pipe\\game"},
        PathCase{"Share", "\\\\server\\share\\Games\\", "\\\\server\\share\\Games"},
        PathCase{"DriveRelative", "C:game.exe", "C:game.exe"},
        PathCase{"RootRelative", "\\Games\\game.exe", "\\Games\\game.exe"},
        PathCase{"Relative", "Game\\", "Game"}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace wardrift
