// The re-dress natively, side by side with the limit of its work on the same
// bytes (bench/read_limit.h): the sample, 20,000 lines, 200,000 lines and
// 20,000 distinct names, each the median of per-round ratios; 20,000 lines
// and the distinct names also against the plain reader's re-dress.
#include "reader_against_limit.h"

#include <cstdio>

#include "bench_catalogues.h"
#include "fields_floor.h"
#include "plain_redress.h"
#include "read_limit.h"
#include "shuffle/redress_player.h"
#include "side_by_side.h"
#include "support/fixed_seed.h"

namespace wardrift {
namespace {

constexpr int kRounds = 41;
constexpr double kFrameNs = 1e9 / 60;

// The floor of a reader of the four fields against the same limit, for the
// files it can read.
bool compareFloor(BenchCatalogue& bench, ReadLimit& limit, int perRound, std::mt19937& engine) {
  FieldsFloor floor(bench.folder.shopPath().string(), bench.bytes, bench.host);
  if (!floor.usable()) {
    std::printf("  the floor of a reader of the four fields: not for this file\n");
    return true;
  }
  std::optional<SideBySide> figures = sideBySide(
      kRounds, perRound, [&] { return timed([&] { return floor.run(bench.host, engine); }); },
      [&] { return timed([&] { return limit.run(bench.host, engine); }); });
  if (!figures) {
    std::printf("%s: ERROR: the floor's or the limit's read came up short\n", bench.label.c_str());
    return false;
  }
  std::printf(
      "  the floor of a reader of the four fields / limit: %.2f (rounds %.2f to %.2f; %.1f us)\n",
      figures->ratio, figures->lowRatio, figures->highRatio, figures->subjectNs / 1e3);
  return true;
}

// Re-dresses of `bench` against the plain reader's, side by side.
bool compareWithPlainReader(BenchCatalogue& bench, int perRound, OutfitRandom& random,
                            std::mt19937& engine, const char* goal) {
  PlainRedress plain(bench.folder.shopPath().string());
  std::optional<SideBySide> figures = sideBySide(
      kRounds, perRound,
      [&] {
        return timed([&] {
          redressPlayer(bench.host, random);
          return true;
        });
      },
      [&] { return timed([&] { return plain.run(bench.host, engine); }); });
  if (!figures) {
    std::printf("%s: ERROR: the plain reader could not open the file\n", bench.label.c_str());
    return false;
  }
  std::printf("  re-dress / the plain reader: %.2f (rounds %.2f to %.2f; %.1f us; goal: %s)\n",
              figures->ratio, figures->lowRatio, figures->highRatio, figures->limitNs / 1e3, goal);
  return true;
}

// `perRound` re-dresses of `bench` and as many runs of the limit per round;
// with `plainGoal`, then against the plain reader's re-dress.
bool compare(BenchCatalogue& bench, int perRound, const char* plainGoal = nullptr) {
  if (bench.bytes.empty()) {
    std::printf("%s: ERROR: the shop file is missing or empty\n", bench.label.c_str());
    return false;
  }
  static OutfitRandom random(&fixedSeed<2026>);
  std::mt19937 engine(2026);
  ReadLimit limit(bench.folder.shopPath().string(), bench.bytes, bench.host);
  std::optional<SideBySide> figures = sideBySide(
      kRounds, perRound,
      [&] {
        return timed([&] {
          int slotsBefore = bench.host.slotsSet;
          redressPlayer(bench.host, random);
          return bench.host.slotsSet == slotsBefore + 8;
        });
      },
      [&] { return timed([&] { return limit.run(bench.host, engine); }); });
  if (!figures) {
    std::printf(
        "%s: ERROR: a re-dress did not set eight slots, or the limit's read came up short\n",
        bench.label.c_str());
    return false;
  }
  std::printf(
      "re-dress / limit, %s (%zu bytes, %zu HashKey calls): %.2f (rounds %.2f to %.2f; %.1f us "
      "against %.1f us; %.3f %% of a 60 Hz frame; goal: at most 1.5)\n",
      bench.label.c_str(), bench.bytes.size(), limit.hashKeyCalls(), figures->ratio,
      figures->lowRatio, figures->highRatio, figures->subjectNs / 1e3, figures->limitNs / 1e3,
      100 * figures->subjectNs / kFrameNs);
  bool ok = compareFloor(bench, limit, perRound, engine);
  if (plainGoal != nullptr)
    ok = compareWithPlainReader(bench, perRound, random, engine, plainGoal) && ok;
  return ok;
}

}  // namespace

bool printReaderAgainstLimit() {
  std::printf("\n== the re-dress against the limit of its work (%d rounds)\n", kRounds);
  bool ok = compare(sampleCatalogue(), 200);
  ok = compare(largeCatalogue(), 4, "at most 0.25") && ok;
  ok = compare(hugeCatalogue(), 1) && ok;
  ok = compare(distinctNamesCatalogue(), 4, "at most 0.2") && ok;
  return ok;
}

}  // namespace wardrift
