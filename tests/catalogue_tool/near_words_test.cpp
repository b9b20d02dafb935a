#include "tools/catalogue/near_words.h"

#include <gtest/gtest.h>

namespace wardrift {
namespace {

TEST(OneLetterAway, TakesOneChangeOfLettersIgnoringCase) {
  struct Case {
    const char* text;
    const char* word;
    bool near;
  };
  const Case cases[] = {
      {"Clothse", "Clothes", true},   // two neighbours swapped
      {"Cloths", "Clothes", true},    // one left out
      {"Clothess", "Clothes", true},  // one added
      {"CLOTHEZ", "Clothes", true},   // one replaced, case aside
      {"sectoin", "section", true},
      {"prics", "prices", true},
      {"Clothes", "Clothes", false},  // the same word is not near
      {"clothes", "Clothes", false},  // nor the same word in other case
      {"Clthse", "Clothes", false},   // two changes
      {"Cltohse", "Clothes", false},
      {"coat", "Clothes", false},
      {"", "end", false},
      {"en", "end", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(oneLetterAway(c.text, c.word), c.near) << c.text << " / " << c.word;
  }
}

TEST(IsNearName, TakesATypoOrOtherCaseButNotTheNameItself) {
  struct Case {
    const char* text;
    bool near;
  };
  const Case cases[] = {
      {"denim_jaket", true},    // one letter left out
      {"Denim_Jacket", true},   // case alone
      {"DENIM_JACKEX", true},   // case and one letter
      {"denim_jacket", false},  // the name itself
      {"denim_jack", false},    // two letters
      {"cap", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(isNearName(c.text, "denim_jacket"), c.near) << c.text;
  }
}

}  // namespace
}  // namespace wardrift
