// Reading a whole file: only a regular file is read, and nothing else under
// a file's name is waited on.
#include "tools/common/whole_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "temporary_folder.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace wardrift {
namespace {

using testing_support::TemporaryFolder;

// The limit is inclusive: ten bytes pass with a limit of 10 or 11 and fail with 9. NUL, CR and LF
// are among the ten, so a read that stopped at a NUL or translated line ends would show.
TEST(WholeFile, ReadsARegularFileWholeUpToItsLimit) {
  TemporaryFolder folder;
  // The length is given because the literal holds a NUL; without it the string would end after
  // "0123456", at seven bytes.
  std::string path = folder.file("ten.bin", std::string("0123456\0\r\n", 10));
  for (std::uint64_t limit : {10u, 11u}) {
    WholeFile file = readWholeFile(path, limit);
    EXPECT_EQ(file.failure, WholeFile::Failure::kNone) << limit;
    EXPECT_EQ(std::string(file.bytes.begin(), file.bytes.end()), std::string("0123456\0\r\n", 10));
  }
  // The size known on opening, 10, is already over 9, so readWholeFile gives up before it reads a
  // byte.
  EXPECT_EQ(readWholeFile(path, 9).failure, WholeFile::Failure::kTooLarge);
  // An empty file is a success with no bytes, not a failed read.
  EXPECT_EQ(readWholeFile(folder.file("empty.bin", "")).failure, WholeFile::Failure::kNone);
}

struct NotAFileCase {
  const char* name;
  // A plain function pointer is enough, as none of the lambdas below captures anything.
  std::string (*make)(const TemporaryFolder&);  // the path
  const char* reason;
};

void PrintTo(const NotAFileCase& c, std::ostream* os) {
  *os << c.name;
}

class NotAFile : public testing::TestWithParam<NotAFileCase> {};

TEST_P(NotAFile, FailsToOpenNamingWhatItIs) {
  TemporaryFolder folder;
  // No limit is passed: the refusal must come from the kind of file, before any reading, or the
  // endless device would be read until the default limit stopped it.
  WholeFile file = readWholeFile(GetParam().make(folder));
  EXPECT_EQ(file.failure, WholeFile::Failure::kOpen);
  EXPECT_EQ(file.reason, GetParam().reason);
  EXPECT_TRUE(file.bytes.empty());
}

const NotAFileCase kNotAFileCases[] = {
#ifdef _WIN32
    {"TheNulDevice", [](const TemporaryFolder&) { return std::string("NUL"); },
     "a device, not a regular file"},
#else
    // A plain open of a FIFO with no writer would wait for one forever.
    {"Fifo",
     [](const TemporaryFolder& folder) {
       std::string path = folder.path() + "/fifo";
       mkfifo(path.c_str(), 0600);
       return path;
     },
     "a FIFO, not a regular file"},
    {"EndlessDevice", [](const TemporaryFolder&) { return std::string("/dev/zero"); },
     "a character device, not a regular file"},
    {"Folder", [](const TemporaryFolder& folder) { return folder.path(); },
     "a folder, not a regular file"},
#endif
};

INSTANTIATE_TEST_SUITE_P(Cases, NotAFile, testing::ValuesIn(kNotAFileCases),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace wardrift
