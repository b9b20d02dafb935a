// The entries of a folder named by a UTF-8 path, at any length of its path.
// On Windows they are listed by the wide API behind the long-path prefix:
// the C runtime's folder listing, under std::filesystem there, takes no
// folder of MAX_PATH characters or more.
#pragma once

#include <string>
#include <vector>

namespace wardrift {

struct FolderEntry {
  std::string name;  // UTF-8
  bool isFolder;
};

// Every entry but "." and "..", in the system's order; none when there is no
// folder at that path. A std::runtime_error naming the folder when one is
// there but cannot be listed: a listing cut short is no listing.
std::vector<FolderEntry> folderEntries(const std::string& folder);

}  // namespace wardrift
