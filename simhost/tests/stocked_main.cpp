// The tests that run beside a shop file; --draw-outfits makes this program
// the second host process of the outfit test.
#include <gtest/gtest.h>

#include <cstring>

#include "simhost/tests/outfit_draws.h"

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--draw-outfits") == 0) {
    return wardrift::sim::drawOutfitsHere();
  }
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
