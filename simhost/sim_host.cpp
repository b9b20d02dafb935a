/*
 * Writes code bytes, item data and player fields straight into the simulated host's memory, for a
 * plug-in to scan and hook. layOutHost must run first: it opens the memory, has each helper write
 * its part, then seals the code pages. The chosen ScanLayout decides the bytes in the scan region,
 * and the address lookups further down repeat the same offsets, so the two must change together.
 * Once all is laid out, the run functions enter the placed code through callHostCode.
 */
#include "simhost/sim_host.h"

#include <windows.h>

#include <fstream>
#include <sstream>

#include "simhost/host_call.h"
#include "simhost/host_memory.h"
#include "simhost/sim_routines.h"

namespace wardrift::sim {
namespace {

// The game imports advapi32.dll, as every game does (for its registry, if
// nothing else): a plug-in finds it loaded.
[[gnu::used]] const auto gameImportsAdvapi32 = &RegCloseKey;

constexpr std::uint8_t kRet = 0xC3;
// With no load difference this is 0x5D17B0 + 0xFFF = 0x5D27AF. A call placed here has its opcode
// inside the region and its four displacement bytes past the end.
constexpr HostAddress kLastByte = placed(game::kScanRegion) + game::kScanRegionSize - 1;
constexpr HostAddress kInsideMov = placed(game::kScanRegion) + 0x80;  // C7 05 disp32 imm32
// E8 and two bytes of its displacement on the scan region's first page, the
// rest on the next.
constexpr HostAddress kAcrossPages = pageEnd(placed(game::kScanRegion)) - 3;
// pageEnd returns a page boundary unchanged, so a region starting on one would put the call 3
// bytes before it. From 0x5D17B0 the next page is 0x5D2000 and the call starts at 0x5D1FFD.
static_assert(kAcrossPages > placed(game::kScanRegion));

void layOutScanRegion(ScanLayout layout) {
  // Present in every layout, so a scan that matched the opcode without checking the target would
  // stop here.
  putCall(placed(game::kScanRegion) + 0x10,
          placed(game::kScanRegion) + 0x40);  // not the watched routine
  putBytes(placed(game::kScanRegion) + 0x15, {kRet});
  putBytes(placed(game::kScanRegion) + 0x40, {kRet});
  switch (layout) {
    case ScanLayout::kOneCall:
      putCall(placed(game::kScanRegion) + 0x200, placed(game::kWatchedRoutine));
      putBytes(placed(game::kScanRegion) + 0x205, {kRet});
      break;
    case ScanLayout::kTwoCalls:
      putCall(placed(game::kScanRegion) + 0x100, placed(game::kWatchedRoutine));
      putBytes(placed(game::kScanRegion) + 0x105, {kRet});
      putCall(placed(game::kScanRegion) + 0x300, placed(game::kWatchedRoutine));
      putBytes(placed(game::kScanRegion) + 0x305, {kRet});
      break;
    case ScanLayout::kCallAtLastByte:
      putCall(kLastByte, placed(game::kWatchedRoutine));
      putBytes(kLastByte + 5, {kRet});
      break;
    case ScanLayout::kCallInsideInstruction:
      // mov dword [disp32], imm32 whose address's top byte is E8 and whose
      // immediate is the displacement that reaches WatchedRoutine from there.
      putBytes(kInsideMov, {0xC7, 0x05, 0x00, 0x00, 0x00});
      // The E8 completes the mov's address as 0xE8000000. Its displacement, 0x5D3E40 - (0x5D1835 +
      // 5) = 0x2606, is the same four bytes as the mov's immediate.
      putCall(kInsideMov + 5, placed(game::kWatchedRoutine));
      putCall(placed(game::kScanRegion) + 0x300, placed(game::kWatchedRoutine));
      putBytes(placed(game::kScanRegion) + 0x305, {kRet});
      break;
    case ScanLayout::kCallAcrossPages:
    case ScanLayout::kCallOntoAReadOnlyPage:
    case ScanLayout::kCallFromAReadOnlyPage:
      putCall(kAcrossPages, placed(game::kWatchedRoutine));
      putBytes(kAcrossPages + 5, {kRet});
      break;
    case ScanLayout::kNoCall:
      // Called from outside the region: never watched.
      putCall(placed(game::kScanRegion) + game::kScanRegionSize + 0x100,
              placed(game::kWatchedRoutine));
      putBytes(placed(game::kScanRegion) + game::kScanRegionSize + 0x105, {kRet});
      break;
  }
}

void layOutTickSite(TickSiteLayout layout) {
  if (layout == TickSiteLayout::kCall) {
    putCall(placed(game::kTickSite), kHostTickRoutine);
  } else {
    putBytes(placed(game::kTickSite), {0xB8, 0x00, 0x70, 0x00, 0x00});  // mov eax, 0x7000
  }
  // The call and the mov both take five bytes, so one return offset serves either form.
  putBytes(placed(game::kTickSite) + 5, {kRet});
}

}  // namespace

void layOutItemTable(const ItemList& items) {
  for (std::size_t i = 0; i < items.size() && i < game::kItemTableSize; ++i) {
    putU32(placed(game::kItemKeys) + 4 * i, SubstituteHost::keyOf(items[i].first));
    putBytes(placed(game::kItemFlags) + i, {items[i].second});
  }
  // A shorter list leaves earlier entries in place beyond its end; only the count marks where the
  // new table stops.
  putU32(placed(game::kItemCount), static_cast<std::uint32_t>(items.size()));
}

void layOutHost(const HostLayout& layout) {
  openHostMemory();
  putU32(placed(game::kBuildSignatureAddress), layout.signature);
  installRoutines();
  layOutScanRegion(layout.scan);
  layOutTickSite(layout.tickSite);
  layOutItemTable(layout.items);
  putU32(kPlayerData + game::kClothingDescOffset, kClothingDesc);
  setPlayer(true, 0, true);
  // Host code is read-only, as it is in the host: the pages of the build
  // signature, the routines, the tick site and the scan region with what the
  // layouts put after it.
  sealCode(placed(game::kBuildSignatureAddress), placed(game::kBuildSignatureAddress) + 4);
  for (HostAddress routine :
       {placed(game::kFindPlayer), placed(game::kHashKey), placed(game::kSetClothingSlot),
        placed(game::kRebuildPlayer), placed(game::kWatchedRoutine), kHostTickRoutine}) {
    sealCode(routine, routine + 5);
  }
  sealCode(placed(game::kTickSite), placed(game::kTickSite) + 6);
  sealCode(placed(game::kScanRegion), placed(game::kScanRegion) + game::kScanRegionSize + 0x106);
  // These changes must follow sealCode, which would otherwise put both pages back to one
  // protection. VirtualProtect acts on the whole page holding the byte, and kAcrossPages + 3 is
  // the first byte of the second page.
  DWORD old;
  if (layout.scan == ScanLayout::kCallAcrossPages) {
    VirtualProtect(reinterpret_cast<void*>(kAcrossPages + 3), 1, PAGE_EXECUTE_READWRITE, &old);
  } else if (layout.scan == ScanLayout::kCallOntoAReadOnlyPage) {
    VirtualProtect(reinterpret_cast<void*>(kAcrossPages + 3), 1, PAGE_READONLY, &old);
  } else if (layout.scan == ScanLayout::kCallFromAReadOnlyPage) {
    VirtualProtect(reinterpret_cast<void*>(kAcrossPages), 1, PAGE_READONLY, &old);
  }
}

HostAddress watchedCallSite(ScanLayout layout) {
  switch (layout) {
    case ScanLayout::kOneCall:
      return placed(game::kScanRegion) + 0x200;
    case ScanLayout::kTwoCalls:
      return placed(game::kScanRegion) + 0x100;
    case ScanLayout::kCallAtLastByte:
      return kLastByte;
    case ScanLayout::kCallInsideInstruction:
      return placed(game::kScanRegion) + 0x300;
    case ScanLayout::kNoCall:
      return placed(game::kScanRegion) + game::kScanRegionSize + 0x100;
    case ScanLayout::kCallAcrossPages:
    case ScanLayout::kCallOntoAReadOnlyPage:
    case ScanLayout::kCallFromAReadOnlyPage:
      return kAcrossPages;
  }
  return 0;
}

HostAddress expectedRedirect(ScanLayout layout) {
  switch (layout) {
    case ScanLayout::kCallInsideInstruction:
      // The byte pattern inside the mov comes before the real call at +0x300, so the redirect is
      // expected here and the real call stays untouched.
      return kInsideMov + 5;
    case ScanLayout::kNoCall:
      return 0;
    default:
      return watchedCallSite(layout);
  }
}

HostAddress untouchedCall(ScanLayout layout) {
  switch (layout) {
    case ScanLayout::kTwoCalls:
    case ScanLayout::kCallInsideInstruction:
      return placed(game::kScanRegion) + 0x300;
    case ScanLayout::kNoCall:
      return watchedCallSite(layout);
    default:
      return 0;
  }
}

void setPlayer(bool present, std::uint16_t kindIndex, bool hasData) {
  simState().playerPresent = present;
  putU16(kPlayer + game::kKindIndexOffset, kindIndex);
  // Without data the player still exists, but its data pointer is null.
  putU32(kPlayer + game::kPlayerDataOffset, hasData ? kPlayerData : 0);
}

void runWatchedCall(ScanLayout layout) {
  callHostCode(watchedCallSite(layout), {0, 0, 0x00C0FFEE, 0, 0, 0, 0});
}

std::uint32_t runTick() {
  // An unhooked kNotACall site returns 0x7000 here, from its mov.
  return callHostCode(placed(game::kTickSite), {}).registers.eax;
}

ItemList readItemList(const std::string& path) {
  ItemList items;
  std::ifstream file(path);
  std::string line;
  while (std::getline(file, line)) {
    std::istringstream fields(line);
    std::string name;
    if (!(fields >> name) || name[0] == '#') continue;
    // A missing flag leaves this 1, while a word that is not a number sets it to 0. A file that
    // cannot be opened gives an empty list.
    int flag = 1;
    fields >> flag;
    items.emplace_back(name, static_cast<std::uint8_t>(flag));
  }
  return items;
}

}  // namespace wardrift::sim
