// The tests that run beside a shop file. With --draw-outfits [plugin [items]]
// this program is a host process that only draws outfits, for the tests that
// need one of its own.
#include <gtest/gtest.h>

#include <cstring>

#include "simhost/tests/outfit_draws.h"

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--draw-outfits") == 0) {
    return wardrift::sim::drawOutfitsHere(argc > 2 ? argv[2] : nullptr,
                                          argc > 3 ? argv[3] : nullptr);
  }
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
