// Why a file could not be opened or read, said as it is, by one rule for
// both tools: a player told "not found" of a file that is there, held open
// by an editor, would reinstall the game for nothing.
#pragma once

#include <string>
#include <string_view>

namespace wardrift {

enum class OpenFailure {
  kMissing,       // nothing of that name, or a folder on the way that is not there
  kHeldOpen,      // another program holds it open and lets no one else read it
  kNoPermission,  // the system does not let this user read it
  kFolder,        // a folder under the file's name
  kNotAFile,      // a pipe, a FIFO, a device, a socket: no regular file
  kOther,         // another failure, such as a read that fails part-way
};

// "missing", "held-open", "no-permission", "folder", "not-a-file", "other":
// for JSON, and to name each kind's messages.
std::string_view openFailureName(OpenFailure failure);

// Why the file at `path` (UTF-8), whose open or read has just failed, cannot
// be read, as the system tells it now. Nothing is waited on: a FIFO is
// looked at, never read.
OpenFailure whyNotReadable(const std::string& path);

}  // namespace wardrift
