// The memory check in this very process, whose executable stands in for the
// game's: its edges at the image's two ends, a page inside the image made
// unreadable, memory that is not the executable's, and headers a protector
// changed. Windows only.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "host/game_image.h"

namespace wardrift {
namespace {

struct Image {
  HostAddress begin;
  HostAddress end;
};

// The executable's extent as the system tells it, not from its headers.
Image ownImage() {
  auto begin = reinterpret_cast<HostAddress>(GetModuleHandleW(nullptr));
  HostAddress end = begin;
  MEMORY_BASIC_INFORMATION region;
  while (VirtualQuery(reinterpret_cast<const void*>(end), &region, sizeof region) != 0 &&
         region.AllocationBase == reinterpret_cast<void*>(begin)) {
    end = reinterpret_cast<HostAddress>(region.BaseAddress) + region.RegionSize;
  }
  return {begin, end};
}

// A page of this program's own writable data, for a test to protect.
alignas(4096) std::uint8_t ownPage[3 * 4096];

struct RangeCase {
  const char* name;
  HostAddress (*address)(const Image&);
  std::size_t size;
  bool games;
};

void PrintTo(const RangeCase& c, std::ostream* out) {
  *out << c.name;
}

class GameMemory : public testing::TestWithParam<RangeCase> {};

TEST_P(GameMemory, IsTheExecutablesCommittedReadableImageAndNothingElse) {
  Image image = ownImage();
  ASSERT_GT(image.end, image.begin + 0x1000);
  EXPECT_EQ(isGameMemory(GetParam().address(image), GetParam().size), GetParam().games);
}

int onTheStack = 0;

INSTANTIATE_TEST_SUITE_P(
    Ranges, GameMemory,
    testing::Values(
        RangeCase{"FirstBytes", [](const Image& i) { return i.begin; }, 4, true},
        RangeCase{"EndingAtTheImagesEnd", [](const Image& i) { return i.end - 4; }, 4, true},
        RangeCase{"LastByte", [](const Image& i) { return i.end - 1; }, 1, true},
        RangeCase{"OneBytePastTheEnd", [](const Image& i) { return i.end - 3; }, 4, false},
        RangeCase{"FirstByteAfterTheImage", [](const Image& i) { return i.end; }, 1, false},
        RangeCase{"OneByteBeforeTheImage", [](const Image& i) { return i.begin - 1; }, 2, false},
        RangeCase{"Empty", [](const Image& i) { return i.begin; }, 0, false},
        RangeCase{"EmptyFarOutside", [](const Image&) { return HostAddress{0x10}; }, 0, false},
        RangeCase{"WrappingAround", [](const Image& i) { return i.end - 4; }, 0xFFFFFFF0u, false},
        RangeCase{"TheHeap",
                  [](const Image&) {
                    static std::string* text = new std::string(100, 'x');
                    return reinterpret_cast<HostAddress>(text->data());
                  },
                  100, false},
        RangeCase{"TheStack",
                  [](const Image&) {
                    int local = onTheStack;
                    return reinterpret_cast<HostAddress>(&local);
                  },
                  4, false},
        RangeCase{"AnotherModulesImage",
                  [](const Image&) {
                    return reinterpret_cast<HostAddress>(GetModuleHandleW(L"kernel32.dll"));
                  },
                  4, false}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(GameMemoryRange, TheWholeImageIsTheGamesAndOneByteMoreIsNot) {
  Image image = ownImage();
  // The system's extent, which the check also walks, agrees with the intact
  // headers' size of the image: a walk both got wrong would not pass here.
  auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(image.begin);
  auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(image.begin + dos->e_lfanew);
  ASSERT_EQ(image.end - image.begin, (nt->OptionalHeader.SizeOfImage + 0xFFFu) & ~0xFFFu);
  EXPECT_TRUE(isGameMemory(image.begin, image.end - image.begin));
  EXPECT_FALSE(isGameMemory(image.begin, image.end - image.begin + 1));
}

TEST(GameMemoryRange, APageInsideTheImageMadeUnreadableIsNotTheGamesNorAnyRangeOverIt) {
  auto page = reinterpret_cast<HostAddress>(ownPage) + 4096;
  ASSERT_TRUE(isGameMemory(page - 8, 4096 + 16));
  for (DWORD protection : {DWORD{PAGE_NOACCESS}, DWORD{PAGE_READWRITE | PAGE_GUARD}}) {
    SCOPED_TRACE(protection);
    DWORD old;
    ASSERT_TRUE(VirtualProtect(reinterpret_cast<void*>(page), 4096, protection, &old));
    EXPECT_FALSE(isGameMemory(page, 1));
    EXPECT_FALSE(isGameMemory(page + 4095, 1));
    EXPECT_FALSE(isGameMemory(page - 2, 4));     // from the page before
    EXPECT_FALSE(isGameMemory(page + 4094, 4));  // into the page after
    EXPECT_TRUE(isGameMemory(page - 4, 4));
    EXPECT_TRUE(isGameMemory(page + 4096, 4));
    VirtualProtect(reinterpret_cast<void*>(page), 4096, old, &old);
  }
  EXPECT_TRUE(isGameMemory(page, 4096));
}

// A protector's changes to the headers in memory: zeroed, or e_lfanew far
// outside the image. The check asks the system, so nothing changes.
TEST(GameMemoryRange, HeadersZeroedOrPointingFarAwayChangeNothing) {
  Image image = ownImage();
  auto* headers = reinterpret_cast<std::uint8_t*>(image.begin);
  std::uint8_t saved[4096];
  std::memcpy(saved, headers, sizeof saved);
  DWORD old;
  ASSERT_TRUE(VirtualProtect(headers, sizeof saved, PAGE_READWRITE, &old));
  auto* dos = reinterpret_cast<IMAGE_DOS_HEADER*>(headers);
  for (int damage = 0; damage < 2; ++damage) {
    SCOPED_TRACE(damage);
    if (damage == 0) {
      std::memset(headers, 0, sizeof saved);
    } else {
      std::memcpy(headers, saved, sizeof saved);
      dos->e_lfanew = 0x7FFF0000;
    }
    EXPECT_TRUE(isGameMemory(image.end - 4, 4));
    EXPECT_FALSE(isGameMemory(image.end - 3, 4));
    EXPECT_TRUE(isGameMemory(image.begin + 0x1000, 4));
  }
  std::memcpy(headers, saved, sizeof saved);
  VirtualProtect(headers, sizeof saved, old, &old);
}

}  // namespace
}  // namespace wardrift
