// Each way a file cannot be read, told apart by the one rule of both tools.
#include "tools/common/open_failure.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "temporary_folder.h"
#include "tools/common/utf8_file.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace wardrift {
namespace {

using testing_support::TemporaryFolder;

// One row of the table: a way to set up a path and the failure that whyNotReadable must give for
// it. The parameterised test makes a fresh folder, lets the row's function fill it and compares
// the answer. The two situations that need work around the check, a changed permission or a handle
// held open, have tests of their own below.
struct FailureCase {
  const char* name;
  // Called from the test's body, since the rows are built before any folder exists.
  std::function<std::string(const TemporaryFolder&)> make;  // the path that cannot be read
  OpenFailure failure;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the struct's own
// namespace; a failing case is then shown by its name.
void PrintTo(const FailureCase& c, std::ostream* os) {
  *os << c.name;
}

class WhyNotReadable : public testing::TestWithParam<FailureCase> {};

TEST_P(WhyNotReadable, TellsEachKindOfFailureApart) {
  TemporaryFolder folder;
  EXPECT_EQ(whyNotReadable(GetParam().make(folder)), GetParam().failure);
}

std::vector<FailureCase> failureCases() {
  std::vector<FailureCase> cases = {
      {"NoSuchFile", [](const TemporaryFolder& f) { return f.at("shopping.dat"); },
       OpenFailure::kMissing},
      {"NoSuchFolderOnTheWay", [](const TemporaryFolder& f) { return f.at("data/shopping.dat"); },
       OpenFailure::kMissing},
      {"AFileOnTheWay",
       [](const TemporaryFolder& f) { return f.file("data", "") + "/shopping.dat"; },
       OpenFailure::kMissing},
      {"AFolder",
       [](const TemporaryFolder& f) {
         std::filesystem::create_directory(pathFromUtf8(f.at("shopping.dat")));
         return f.at("shopping.dat");
       },
       OpenFailure::kFolder},
      // Readable now: the failure, if any, was another one.
      {"AReadableFile",
       [](const TemporaryFolder& f) { return f.file("shopping.dat", "section prices\n"); },
       OpenFailure::kOther},
  };
#ifndef _WIN32
  // Nothing opens this FIFO for writing, so a check that opened it in the plain, waiting way would
  // hang here instead of failing.
  cases.push_back({"AFifo",
                   [](const TemporaryFolder& f) {
                     // Mode 0600 lets the owner read it, so a missing permission cannot be the
                     // answer.
                     mkfifo(f.at("shopping.dat").c_str(), 0600);
                     return f.at("shopping.dat");
                   },
                   OpenFailure::kNotAFile});
  cases.push_back({"ADevice",
                   [](const TemporaryFolder& f) {
                     // The answer has to come from what the link leads to. Removing the folder
                     // afterwards takes away the link, not its target.
                     std::filesystem::create_symlink("/dev/zero", f.at("shopping.dat"));
                     return f.at("shopping.dat");
                   },
                   OpenFailure::kNotAFile});
#endif
  return cases;
}

// The row's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, WhyNotReadable, testing::ValuesIn(failureCases()),
                         [](const auto& param) { return std::string(param.param.name); });

#ifndef _WIN32
// A plain TEST may share the fixture's name, because the parameterised suite runs under the prefix
// "Cases/".
TEST(WhyNotReadable, TellsAFileThatItsUserMayNotRead) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
  TemporaryFolder folder;
  std::string path = folder.file("shopping.dat", "section prices\n");
  // Taken away only after the content is written, and from the owner too, who is the one running
  // the test.
  std::filesystem::permissions(pathFromUtf8(path), std::filesystem::perms::none);
  EXPECT_EQ(whyNotReadable(path), OpenFailure::kNoPermission);
  std::filesystem::permissions(pathFromUtf8(path), std::filesystem::perms::owner_all);
}
#else
// As a spreadsheet or some editors keep the file they have open.
TEST(WhyNotReadable, TellsAFileThatAnotherProgramHoldsOpen) {
  TemporaryFolder folder;
  std::string path = folder.file("shopping.dat", "section prices\n");
  // The share mode 0 refuses every other open of the file for as long as this handle lives.
  HANDLE held = CreateFileW(pathFromUtf8(path).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  // An ASSERT, since without the handle the next check would look at a file that nobody holds.
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  EXPECT_EQ(whyNotReadable(path), OpenFailure::kHeldOpen);
  // Closed before the second check, which expects the same path to count as readable again, and
  // before the folder goes, since Windows does not delete a file held open this way.
  CloseHandle(held);
  EXPECT_EQ(whyNotReadable(path), OpenFailure::kOther);
}
#endif

TEST(OpenFailureName, NamesEachKindForJsonAndMessages) {
  EXPECT_EQ(openFailureName(OpenFailure::kMissing), "missing");
  EXPECT_EQ(openFailureName(OpenFailure::kHeldOpen), "held-open");
  EXPECT_EQ(openFailureName(OpenFailure::kNoPermission), "no-permission");
  EXPECT_EQ(openFailureName(OpenFailure::kFolder), "folder");
  EXPECT_EQ(openFailureName(OpenFailure::kNotAFile), "not-a-file");
  EXPECT_EQ(openFailureName(OpenFailure::kOther), "other");
}

}  // namespace
}  // namespace wardrift
