/*
 * Reads a whole file up to a size limit and turns each kind of failure into a one-line message
 * that names the path.
 */
#include "tools/doctor/read_file.h"

#include "tools/common/whole_file.h"

namespace wardrift::doctor {

FileReadResult readExecutableFile(const std::string& path) {
  WholeFile file = readWholeFile(path, kMaxExecutableFileSize);
  switch (file.failure) {
    case WholeFile::Failure::kNone:
      return {std::move(file.bytes), {}};
    case WholeFile::Failure::kOpen:
      return {std::nullopt, "cannot open " + path + ": " + file.reason};
    case WholeFile::Failure::kTooLarge:
      return {std::nullopt, path + " is larger than " +
                                std::to_string(kMaxExecutableFileSize >> 20) +
                                " MiB: not the game's executable"};
    // Leaves the switch for the final return, which also answers a value that the cases do not
    // list.
    case WholeFile::Failure::kRead:
      break;
  }
  return {std::nullopt, "cannot read " + path + ": " + file.reason};
}

}  // namespace wardrift::doctor
