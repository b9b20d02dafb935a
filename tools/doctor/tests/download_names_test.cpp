// The names that downloads and File Explorer make, and the names they were
// made from.
#include "tools/doctor/download_names.h"

#include <gtest/gtest.h>

namespace wardrift::doctor {
namespace {

struct NameCase {
  const char* given;
  const char* meant;            // nullptr: a name of its own
  const char* hiddenExtension;  // of the meant name
};

TEST(MeantName, UndoesWhatDownloadsAndExplorerDoToAName) {
  const NameCase cases[] = {
      {"dinput8.dll", nullptr, ""},
      {"dinput8 (1).dll", "dinput8.dll", ""},
      {"dinput8 (12).dll", "dinput8.dll", ""},
      {"dinput8 - Copy.dll", "dinput8.dll", ""},
      {"dinput8 - copy.DLL", "dinput8.DLL", ""},
      {"dinput8 - Copy (2).dll", "dinput8.dll", ""},
      {"dinput8 (1) - Copy.dll", "dinput8.dll", ""},
      {"dinput8.dll.txt", "dinput8.dll", ".txt"},
      {"dinput8.dll.dll", "dinput8.dll", ".dll"},
      {"wardrift.asi.txt", "wardrift.asi", ".txt"},
      {"dinput8 (1).dll.txt", "dinput8.dll", ".txt"},
      // Names of their own.
      {"d3d9.dll", nullptr, ""},
      {"xinput1_3.dll", nullptr, ""},
      {"mod (beta).dll", nullptr, ""},
      {"mod ().dll", nullptr, ""},
      {"(1).dll", nullptr, ""},
      {"dinput8", nullptr, ""},
      {".dll", nullptr, ""},
  };
  for (const NameCase& c : cases) {
    std::optional<MeantName> meant = meantName(c.given);
    if (c.meant == nullptr) {
      EXPECT_FALSE(meant) << c.given << " as " << meant->name;
      continue;
    }
    ASSERT_TRUE(meant) << c.given;
    EXPECT_EQ(meant->name, c.meant) << c.given;
    EXPECT_EQ(meant->hiddenExtension, c.hiddenExtension) << c.given;
  }
}

}  // namespace
}  // namespace wardrift::doctor
