// Writes the game folders of each verdict (see verdict_folders.h), for the
// tests that run the doctor's program on them in each language:
//   wardrift-verdict-folders OUT
#include <cstdio>
#include <exception>

#include "verdict_folders.h"

int main(int argc, char** argv) try {
  if (argc != 2) {
    std::fputs("usage: wardrift-verdict-folders OUT\n", stderr);
    return 2;
  }
  wardrift::doctor::testing_support::writeVerdictFolders(argv[1]);
  return 0;
} catch (const std::exception& e) {
  std::fprintf(stderr, "wardrift-verdict-folders: %s\n", e.what());
  return 2;
}
