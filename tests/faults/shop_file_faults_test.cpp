// Shop files that are not what the reader hopes for, and a shop file that
// changes between re-dresses. Each re-dress must end normally: either with
// the full eight slots and one rebuild, or quietly with less.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "catalogue/load_catalogue.h"
#include "faults/failing_source.h"
#include "shuffle/redress_player.h"
#include "support/fixed_seed.h"
#include "support/game_folder.h"
#include "support/quiet_host.h"
#include "support/substitute_host.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace wardrift {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view kHeader = "section prices\nsection Clothes\n";

OutfitRandom& fixedRandom() {
  static OutfitRandom random(&fixedSeed<2026>);
  return random;
}

// The host calls of a re-dress whose catalogue is empty: every slot its default.
std::vector<HostCall> allDefaults() {
  auto hash = SubstituteHost::hashKeyCall;
  auto key = SubstituteHost::keyOf;
  std::vector<HostCall> calls{SubstituteHost::findPlayerCall()};
  for (auto [item, part, slot] :
       {std::tuple{"player_torso", "torso", 0u}, std::tuple{"player_legs", "legs", 2u},
        std::tuple{"foot", "feet", 3u}}) {
    calls.push_back(hash(item));
    calls.push_back(hash(part));
    calls.push_back(SubstituteHost::setClothingSlotCall(key(item), key(part), slot));
  }
  for (std::uint32_t slot : {13u, 14u, 15u, 16u, 17u}) {
    calls.push_back(SubstituteHost::setClothingSlotCall(0, 0, slot));
  }
  calls.push_back(SubstituteHost::rebuildPlayerCall());
  return calls;
}

int count(const std::vector<HostCall>& calls, HostCall::Routine routine) {
  int n = 0;
  for (const HostCall& call : calls) n += call.routine == routine ? 1 : 0;
  return n;
}

class ShopFileFaults : public testing::Test {
 protected:
  ShopFileFaults() {
    host.exePath = quiet.exePath = folder.exePath();
    host.addItem("hat", 1);
    host.addItem("cap", 0);
    quiet.addItem("hat", 1);
    quiet.addItem("cap", 0);
  }

  ClothesCatalogue readBack() {
    ClothesCatalogue catalogue;
    loadCatalogue(catalogue, quiet);
    return catalogue;
  }

  // A re-dress that ran to its end: eight slots, then one rebuild, and the
  // shop file closed. The quiet host keeps no log of a big file's lines.
  void expectCompleteRedress() {
    quiet.slotsSet = quiet.rebuilds = 0;
    redressPlayer(quiet, fixedRandom());
    EXPECT_EQ(quiet.slotsSet, 8);
    EXPECT_EQ(quiet.rebuilds, 1);
    EXPECT_FALSE(folder.shopFileOpen());
  }

  GameFolder folder;
  SubstituteHost host;  // for the exact order of host calls
  QuietHost quiet;
};

TEST_F(ShopFileFaults, TheOpenFileProbeSeesAFileHeldOpen) {
  folder.write("x");
  std::FILE* held = std::fopen(folder.shopPath().string().c_str(), "rb");
  ASSERT_NE(held, nullptr);
  EXPECT_TRUE(folder.shopFileOpen());
  std::fclose(held);
  EXPECT_FALSE(folder.shopFileOpen());
}

TEST_F(ShopFileFaults, AShopFileThatIsADirectoryGivesEveryDefault) {
  std::filesystem::create_directory(folder.shopPath());
  redressPlayer(host, fixedRandom());
  EXPECT_EQ(host.calls, allDefaults());
}

TEST_F(ShopFileFaults, AShopFileThatCannotBeReadGivesEveryDefault) {
  folder.write(std::string(kHeader) + "hat a hat_part 0\n");
#ifdef _WIN32
  // Another handle that shares nothing: the runtime cannot open the file.
  HANDLE exclusive = CreateFileW(folder.shopPath().wstring().c_str(), GENERIC_READ, 0, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(exclusive, INVALID_HANDLE_VALUE);
  redressPlayer(host, fixedRandom());
  CloseHandle(exclusive);
#else
  // Opens, but every read fails (EIO: address 0 of our memory is unmapped).
  // File permissions would not do: the tests may run as root.
  std::filesystem::remove(folder.shopPath());
  std::filesystem::create_symlink("/proc/self/mem", folder.shopPath());
  redressPlayer(host, fixedRandom());
#endif
  EXPECT_EQ(host.calls, allDefaults());
}

TEST_F(ShopFileFaults, AReadErrorKeepsTheEntriesBeforeItAndDropsThePieceItCuts) {
  // Seven bytes a read, then the error.
  std::string bytes = std::string(kHeader) + "hat a hat_part 4\nhat a hat_part 5";
  FailingSource source(bytes, bytes.size(), 7);
  ClothesCatalogue catalogue;
  readCatalogue(source, catalogue, quiet);
  EXPECT_EQ(catalogue[4].size(), 1u);
  EXPECT_TRUE(catalogue[5].empty());
}

TEST_F(ShopFileFaults, AFiftyMegabyteShopFileIsReadToItsEnd) {
  // One flagged entry among every thousand lines; the rest name an unflagged item.
  std::string text(kHeader);
  constexpr std::size_t kTarget = 50u << 20;
  std::size_t flaggedLines = 0;
  text.reserve(kTarget + 64);
  for (std::size_t line = 0; text.size() < kTarget; ++line) {
    if (line % 1000 == 0) {
      text += "hat a hat_part 14\n";
      ++flaggedLines;
    } else {
      text += "cap, some filler text, cap_part, 14\n";
    }
  }
  folder.write(text);
  EXPECT_EQ(readBack()[14].size(), flaggedLines);
  expectCompleteRedress();
}

TEST_F(ShopFileFaults, ATenMegabyteLineIsReadInPiecesAndTheLinesAfterItCount) {
  // One line of one endless token: every 511-byte piece of it is an entry
  // line with one token, so none adds anything; the next line still counts.
  std::string text(kHeader);
  text.append(10u << 20, 'z');
  text += "\nhat a hat_part 13\n";
  folder.write(text);
  ClothesCatalogue catalogue = readBack();
  EXPECT_EQ(catalogue[13], (std::vector<ClothingPick>{
                               {SubstituteHost::keyOf("hat"), SubstituteHost::keyOf("hat_part")}}));
  expectCompleteRedress();
}

TEST_F(ShopFileFaults, ATenMegabyteLineOfEntriesAddsOnlyWhatItsPiecesStartWith) {
  // "hat a hat_part 13 " repeated: each piece is classified by its own first
  // tokens, so only pieces that start on a whole entry can add one.
  std::string text(kHeader);
  while (text.size() < kHeader.size() + (10u << 20)) text += "hat a hat_part 13 ";
  text += "\n";
  folder.write(text);
  ClothesCatalogue catalogue = readBack();
  const ClothingPick hat{SubstituteHost::keyOf("hat"), SubstituteHost::keyOf("hat_part")};
  EXPECT_GE(catalogue[13].size(), 1u);
  EXPECT_LE(catalogue[13].size(), (10u << 20) / 511 + 1);
  for (const ClothingPick& pick : catalogue[13]) EXPECT_EQ(pick, hat);
  expectCompleteRedress();
}

TEST_F(ShopFileFaults, BinaryNoiseEndsNormally) {
  std::mt19937 noise(7);
  std::string text(kHeader);
  for (int i = 0; i < (1 << 20); ++i) text += static_cast<char>(noise());
  folder.write(text);
  expectCompleteRedress();
}

TEST_F(ShopFileFaults, AFileOfMostlyNulBytesKeepsOnlyTheLinesClearOfThem) {
  std::string text(kHeader);
  text.append(1u << 20, '\0');
  text += "\nhat a hat_part 15\n";
  text.append(1000, '\0');
  text += "hat a hat_part 16\n";      // shares its line with the NUL bytes before it
  text += "hat a\0 hat_part 16\n"sv;  // its text ends after "a"
  folder.write(text);
  ClothesCatalogue catalogue = readBack();
  EXPECT_EQ(catalogue[15].size(), 1u);
  EXPECT_TRUE(catalogue[16].empty());
  expectCompleteRedress();
}

TEST_F(ShopFileFaults, AFileThatChangesBetweenRedressesIsReadAfreshEachTime) {
  folder.write(std::string(kHeader) + "hat a hat_part 0\n");
  redressPlayer(host, fixedRandom());
  ASSERT_EQ(count(host.calls, HostCall::Routine::kSetClothingSlot), 8);
  EXPECT_EQ(host.calls[1], SubstituteHost::hashKeyCall("hat"));

  folder.write("");
  host.calls.clear();
  redressPlayer(host, fixedRandom());
  EXPECT_EQ(host.calls, allDefaults());

  folder.write(std::string(kHeader) + "cap a cap_part 0\nhat b hat_part 0\n");
  host.calls.clear();
  redressPlayer(host, fixedRandom());
  ASSERT_EQ(count(host.calls, HostCall::Routine::kSetClothingSlot), 8);
  EXPECT_EQ(host.calls[1], SubstituteHost::hashKeyCall("cap"));
  EXPECT_EQ(host.calls[2], SubstituteHost::hashKeyCall("hat"));
}

}  // namespace
}  // namespace wardrift
