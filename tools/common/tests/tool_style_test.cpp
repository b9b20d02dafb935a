// The style both tools share: help arguments and the error line.
#include <gtest/gtest.h>

#include <string>

#include "tools/common/command_line.h"
#include "tools/common/one_line_error.h"

namespace wardrift {
namespace {

TEST(CommandLine, TakesTheHelpArgumentsOfThePlatform) {
  EXPECT_TRUE(asksForHelp("-h"));
  EXPECT_TRUE(asksForHelp("--help"));
  // Only the whole argument counts, in its exact case.
  EXPECT_FALSE(asksForHelp("--helpme"));
  EXPECT_FALSE(asksForHelp("-H"));
#ifdef _WIN32
  EXPECT_TRUE(asksForHelp("/?"));
#else
  EXPECT_FALSE(asksForHelp("/?"));  // a path elsewhere
#endif
}

TEST(OneLineError, NamesTheToolAndFoldsEveryLineBreakIntoASpace) {
  EXPECT_EQ(oneLineError("tool", "no such file: a\r\nb\nc\rd"), "tool: no such file: a  b c d\n");
}

}  // namespace
}  // namespace wardrift
