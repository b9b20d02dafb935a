#include "simhost/sim_host.h"

#include <windows.h>

#include <fstream>
#include <sstream>

#include "simhost/host_call.h"
#include "simhost/host_memory.h"
#include "simhost/sim_routines.h"

namespace wardrift::sim {
namespace {

constexpr std::uint8_t kRet = 0xC3;
constexpr HostAddress kLastByte = host::kScanRegion + host::kScanRegionSize - 1;
constexpr HostAddress kInsideMov = host::kScanRegion + 0x80;  // C7 05 disp32 imm32
constexpr HostAddress kAcrossPages = 0x5D1FFD;  // E8 on one page, its displacement on the next

void layOutScanRegion(ScanLayout layout) {
  putCall(host::kScanRegion + 0x10, host::kScanRegion + 0x40);  // not the watched routine
  putBytes(host::kScanRegion + 0x15, {kRet});
  putBytes(host::kScanRegion + 0x40, {kRet});
  switch (layout) {
    case ScanLayout::kOneCall:
      putCall(host::kScanRegion + 0x200, host::kWatchedRoutine);
      putBytes(host::kScanRegion + 0x205, {kRet});
      break;
    case ScanLayout::kTwoCalls:
      putCall(host::kScanRegion + 0x100, host::kWatchedRoutine);
      putBytes(host::kScanRegion + 0x105, {kRet});
      putCall(host::kScanRegion + 0x300, host::kWatchedRoutine);
      putBytes(host::kScanRegion + 0x305, {kRet});
      break;
    case ScanLayout::kCallAtLastByte:
      putCall(kLastByte, host::kWatchedRoutine);
      putBytes(kLastByte + 5, {kRet});
      break;
    case ScanLayout::kCallInsideInstruction:
      // mov dword [disp32], imm32 whose address's top byte is E8 and whose
      // immediate is the displacement that reaches WatchedRoutine from there.
      putBytes(kInsideMov, {0xC7, 0x05, 0x00, 0x00, 0x00});
      putCall(kInsideMov + 5, host::kWatchedRoutine);
      putCall(host::kScanRegion + 0x300, host::kWatchedRoutine);
      putBytes(host::kScanRegion + 0x305, {kRet});
      break;
    case ScanLayout::kCallAcrossPages:
      putCall(kAcrossPages, host::kWatchedRoutine);
      putBytes(kAcrossPages + 5, {kRet});
      break;
    case ScanLayout::kNoCall:
      // Called from outside the region: never watched.
      putCall(host::kScanRegion + host::kScanRegionSize + 0x100, host::kWatchedRoutine);
      putBytes(host::kScanRegion + host::kScanRegionSize + 0x105, {kRet});
      break;
  }
}

void layOutTickSite(TickSiteLayout layout) {
  if (layout == TickSiteLayout::kCall) {
    putCall(host::kTickSite, kHostTickRoutine);
  } else {
    putBytes(host::kTickSite, {0xB8, 0x00, 0x70, 0x00, 0x00});  // mov eax, 0x7000
  }
  putBytes(host::kTickSite + 5, {kRet});
}

}  // namespace

void layOutItemTable(const ItemList& items) {
  for (std::size_t i = 0; i < items.size() && i < host::kItemTableSize; ++i) {
    putU32(host::kItemKeys + 4 * i, SubstituteHost::keyOf(items[i].first));
    putBytes(host::kItemFlags + i, {items[i].second});
  }
  putU32(host::kItemCount, static_cast<std::uint32_t>(items.size()));
}

void layOutHost(const HostLayout& layout) {
  openHostMemory();
  putU32(host::kBuildSignatureAddress, layout.signature);
  installRoutines();
  layOutScanRegion(layout.scan);
  layOutTickSite(layout.tickSite);
  layOutItemTable(layout.items);
  putU32(kPlayerData + host::kClothingDescOffset, kClothingDesc);
  setPlayer(true, 0, true);
  // Host code is read-only, as it is in the host.
  sealCode(0x401000, 0x402000);
  sealCode(0x53C000, 0x541000);
  sealCode(0x56E000, 0x56F000);
  sealCode(0x5A8000, 0x5A9000);
  sealCode(0x5D1000, 0x5D5000);
  if (layout.scan == ScanLayout::kCallAcrossPages) {
    DWORD old;
    VirtualProtect(reinterpret_cast<void*>(kAcrossPages + 3), 1, PAGE_EXECUTE_READWRITE, &old);
  }
}

HostAddress watchedCallSite(ScanLayout layout) {
  switch (layout) {
    case ScanLayout::kOneCall:
      return host::kScanRegion + 0x200;
    case ScanLayout::kTwoCalls:
      return host::kScanRegion + 0x100;
    case ScanLayout::kCallAtLastByte:
      return kLastByte;
    case ScanLayout::kCallInsideInstruction:
      return host::kScanRegion + 0x300;
    case ScanLayout::kNoCall:
      return host::kScanRegion + host::kScanRegionSize + 0x100;
    case ScanLayout::kCallAcrossPages:
      return kAcrossPages;
  }
  return 0;
}

HostAddress expectedRedirect(ScanLayout layout) {
  switch (layout) {
    case ScanLayout::kCallInsideInstruction:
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
      return host::kScanRegion + 0x300;
    case ScanLayout::kNoCall:
      return watchedCallSite(layout);
    default:
      return 0;
  }
}

void setPlayer(bool present, std::uint16_t kindIndex, bool hasData) {
  simState().playerPresent = present;
  putU16(kPlayer + host::kKindIndexOffset, kindIndex);
  putU32(kPlayer + host::kPlayerDataOffset, hasData ? kPlayerData : 0);
}

void runWatchedCall(ScanLayout layout) {
  callHostCode(watchedCallSite(layout), {0, 0, 0x00C0FFEE, 0, 0, 0, 0});
}

std::uint32_t runTick() {
  return callHostCode(host::kTickSite, {}).registers.eax;
}

ItemList readItemList(const std::string& path) {
  ItemList items;
  std::ifstream file(path);
  std::string line;
  while (std::getline(file, line)) {
    std::istringstream fields(line);
    std::string name;
    if (!(fields >> name) || name[0] == '#') continue;
    int flag = 1;
    fields >> flag;
    items.emplace_back(name, static_cast<std::uint8_t>(flag));
  }
  return items;
}

}  // namespace wardrift::sim
