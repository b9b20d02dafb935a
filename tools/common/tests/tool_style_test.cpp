// The style both tools share: help arguments, the error line, the line ends
// of standard output and what a failed write does, and the last catch.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "support/scratch_file.h"
#include "tools/common/command_line.h"
#include "tools/common/exit_codes.h"
#include "tools/common/one_line_error.h"
#include "tools/common/text_output.h"
#include "tools/common/tool_main.h"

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

TEST(LineEndStream, WritesEachLineFeedAsTheLineEndAndOtherBytesAsTheyAre) {
  for (std::string_view lineEnd : {kLf, kCrLf}) {
    ScratchFile file;
    {
      LineEndStream out(file.get(), lineEnd);
      // The lone CR and the byte FF must pass unchanged, and two line feeds in a row must give two
      // line ends. FF is the byte that would be mistaken for EOF if it were widened as a signed
      // char.
      out << "a\rb\n\nc\xff\n";
      EXPECT_TRUE(out.flush());
    }
    std::string end(lineEnd);
    EXPECT_EQ(file.contents(), "a\rb" + end + end + "c\xff" + end);
  }
}

TEST(LineEndStream, TellsOfAWriteThatFailed) {
  std::filesystem::path path = std::filesystem::temp_directory_path() / "wardrift-read-only.txt";
  std::FILE* created = std::fopen(path.string().c_str(), "wb");
  ASSERT_NE(created, nullptr);
  std::fclose(created);
  // Writing to a file opened for reading fails, which stands in for a full disk or a closed pipe.
  // The file is created first because "rb" creates none.
  std::FILE* readOnly = std::fopen(path.string().c_str(), "rb");
  ASSERT_NE(readOnly, nullptr);
  {
    LineEndStream out(readOnly, kCrLf);
    out << "text\n";
    // flush returns the stream, which tests false once the failed write has set badbit.
    EXPECT_FALSE(out.flush());
  }
  // The stream does not own the file, so the test closes it, after the stream that points to it is
  // gone.
  std::fclose(readOnly);
  std::filesystem::remove(path);
}

TEST(RunWithLastCatch, TurnsAnythingThrownIntoOneErrorLineAndExitCode2) {
  EXPECT_EQ(runWithLastCatch("tool", [] { return kExitProblemsFound; }), kExitProblemsFound);

  testing::internal::CaptureStderr();
  // The return type is spelled out because a body that only throws would be deduced as void, which
  // does not fit a function returning int.
  EXPECT_EQ(runWithLastCatch("tool", []() -> int { throw std::runtime_error("cut\npath"); }),
            kExitBadInput);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "tool: cut path\n");

  testing::internal::CaptureStderr();
  // An int is no std::exception, so it has no message and gets the fixed one.
  EXPECT_EQ(runWithLastCatch("tool", []() -> int { throw 7; }), kExitBadInput);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "tool: an unexpected failure\n");
}

}  // namespace
}  // namespace wardrift
