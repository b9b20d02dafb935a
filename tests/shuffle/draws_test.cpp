#include "shuffle/draws.h"

#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <random>
#include <vector>

namespace wardrift {
namespace {

// An engine that hands out a fixed list of outputs and counts them.
class ScriptedEngine {
 public:
  explicit ScriptedEngine(std::vector<std::uint32_t> outputs) : outputs_(std::move(outputs)) {}
  std::uint32_t operator()() { return outputs_.at(taken_++); }
  std::size_t taken() const { return taken_; }

 private:
  std::vector<std::uint32_t> outputs_;
  std::size_t taken_ = 0;
};

struct IndexCase {
  std::uint32_t range;
  std::vector<std::uint32_t> outputs;
  std::uint32_t index;
  std::size_t taken;
};

void PrintTo(const IndexCase& c, std::ostream* os) {
  *os << "range " << c.range << ", first output " << c.outputs.front();
}

class UniformIndex : public testing::TestWithParam<IndexCase> {};

TEST_P(UniformIndex, MapsOutputsToTheIndexAndTakesOnlyWhatItRejects) {
  ScriptedEngine engine(GetParam().outputs);
  EXPECT_EQ(uniformIndex(engine, GetParam().range), GetParam().index);
  EXPECT_EQ(engine.taken(), GetParam().taken);
}

INSTANTIATE_TEST_SUITE_P(Cases, UniformIndex,
                         testing::Values(
                             // Range 1: always 0, one output.
                             IndexCase{1, {0}, 0, 1}, IndexCase{1, {0xFFFFFFFF}, 0, 1},
                             // Powers of two never reject and give the top bits.
                             IndexCase{2, {0}, 0, 1}, IndexCase{2, {0x7FFFFFFF}, 0, 1},
                             IndexCase{2, {0x80000000}, 1, 1}, IndexCase{8, {0xB0000000}, 5, 1},
                             IndexCase{0x80000000u, {0xFFFFFFFF}, 0x7FFFFFFF, 1},
                             // Range 3 rejects the output 0 and only that one.
                             IndexCase{3, {0, 0, 7}, 0, 3}, IndexCase{3, {1}, 0, 1},
                             IndexCase{3, {0x55555556}, 1, 1}, IndexCase{3, {0xFFFFFFFF}, 2, 1},
                             // Largest range: the threshold is 1, so only the output 0 is rejected.
                             IndexCase{0xFFFFFFFFu, {0, 2}, 1, 2},
                             IndexCase{0xFFFFFFFFu, {1}, 0, 1}));

TEST(Canonical01, BuildsA53BitFractionFromTwoOutputs) {
  struct Case {
    std::uint32_t first, second;
    double value;
  };
  for (const Case& c : {Case{0, 0, 0.0}, Case{1u << 11, 0, 0x1p-53}, Case{0, 1, 0x1p-32},
                        Case{0xFFFFFFFF, 0xFFFFFFFF, 1.0 - 0x1p-53}, Case{(1u << 11) - 1, 0, 0.0},
                        Case{0, 0x80000000, 0.5}}) {
    ScriptedEngine engine({c.first, c.second});
    EXPECT_EQ(canonical01(engine), c.value) << c.first << ", " << c.second;
    EXPECT_EQ(engine.taken(), 2u);
  }
}

#ifdef _WIN32
// A host may leave the x87 unit at 24-bit precision, as some graphics
// libraries do; the fraction and its test against 0.2 must not change.
TEST(Canonical01, IsExactAtAnyX87Precision) {
  unsigned int saved = _controlfp(0, 0);
  _controlfp(_PC_24, _MCW_PC);
  // v = 0x6666666666666, the largest multiple of 2^-53 below 0.2.
  ScriptedEngine engine({0x33333000u, 0x33333333u});
  double value = canonical01(engine);
  _controlfp(saved, _MCW_PC);
  EXPECT_EQ(value, 0x1.9999999999998p-3);
  EXPECT_LT(value, 0.2);
}
#endif

TEST(Engine, IsTheStandardMersenneTwister) {
  // The 10000th output of MT19937 seeded with 5489 is 4123659995.
  std::mt19937 engine(5489u);
  engine.discard(9999);
  EXPECT_EQ(engine(), 4123659995u);
}

TEST(UniformIndex, GivesEveryIndexAnEqualShare) {
  // Chi-square over a fixed seed: the same figure on every run.
  std::mt19937 engine(20261220u);
  constexpr std::uint32_t kRange = 7;
  constexpr int kDraws = 70000;
  std::array<int, kRange> counts{};
  for (int i = 0; i < kDraws; ++i) ++counts.at(uniformIndex(engine, kRange));
  double expected = static_cast<double>(kDraws) / kRange, chiSquare = 0;
  for (int n : counts) chiSquare += (n - expected) * (n - expected) / expected;
  EXPECT_LT(chiSquare, 22.46);  // 6 degrees of freedom, p = 0.001
}

}  // namespace
}  // namespace wardrift
