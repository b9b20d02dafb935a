// The catalogue tool's README against the tables in the code it describes.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tools/catalogue/shuffled_slots.h"

namespace wardrift {
namespace {

// The README with each run of spaces and line ends as one space.
std::string readmeText() {
  std::ifstream file(WARDRIFT_CATALOGUE_README);
  std::stringstream text;
  text << file.rdbuf();
  std::string flat;
  for (char c : text.str()) {
    bool space = c == ' ' || c == '\n';
    if (!space || (!flat.empty() && flat.back() != ' ')) flat += space ? ' ' : c;
  }
  return flat;
}

TEST(CatalogueReadme, ListsTheShuffledSlotsOfThePluginsTable) {
  std::string readme = readmeText();
  ASSERT_FALSE(readme.empty());
  std::string slots = shuffledSlotList(", ", ", ");
  EXPECT_NE(readme.find("the eight shuffled slots (" + slots + ")"), std::string::npos) << slots;
  EXPECT_NE(readme.find("`item/part` for slots " + slots + ","), std::string::npos) << slots;
}

}  // namespace
}  // namespace wardrift
