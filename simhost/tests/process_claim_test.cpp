// The plug-in's claim on the process, looked up by its name: a copy that
// found nothing to do gives it back, so that a later copy in the same
// process, with the game there, claims the process and acts.
#include <windows.h>

#include <cwchar>
#include <string>

#include "simhost/tests/plugin_fixture.h"

namespace wardrift::sim {
namespace {

// Whether this process's claim, "Local\Wardrift.active.<process id in
// hex>", exists.
bool claimFound() {
  wchar_t name[64];
  std::swprintf(name, sizeof name / sizeof name[0], L"Local\\Wardrift.active.%08lx",
                GetCurrentProcessId());
  HANDLE claim = OpenMutexW(SYNCHRONIZE, FALSE, name);
  if (claim != nullptr) {
    CloseHandle(claim);
    return true;
  }
  DWORD error = GetLastError();
  EXPECT_EQ(error, static_cast<DWORD>(ERROR_FILE_NOT_FOUND)) << "looking for the claim";
  return false;
}

struct LaterCopy {
  const char* name;
  bool firstLetGo;   // the loader let the first copy go before the later one
  const char* file;  // the later copy, from the program's folder
};

void PrintTo(const LaterCopy& c, std::ostream* out) {
  *out << c.name;
}

class AfterACopyGaveUp : public PluginInHost, public testing::WithParamInterface<LaterCopy> {};

TEST_P(AfterACopyGaveUp, NoClaimIsLeftAndALaterCopyWithTheGameThereClaimsAndActs) {
  // Not the game: an unknown build, and no watched call in the scan region.
  HostLayout notTheGame;
  notTheGame.signature = 0x12345678;
  notTheGame.scan = ScanLayout::kNoCall;
  load(notTheGame);
  EXPECT_TRUE(changedBytes().empty());
  EXPECT_FALSE(claimFound());
  if (GetParam().firstLetGo) {
    ASSERT_TRUE(FreeLibrary(plugin_));
    ASSERT_EQ(GetModuleHandleA("wardrift.asi"), nullptr) << "the copy that gave up is not pinned";
  }

  // The game, and a later copy of the plug-in.
  HostLayout game;
  game.items = layout_.items;
  layout_ = game;
  layOutHost(game);
  HMODULE later = LoadLibraryA((programFolder() + GetParam().file).c_str());
  ASSERT_NE(later, nullptr);
  EXPECT_TRUE(claimFound());
  EXPECT_TRUE(insideModule(later, callTargetAt(expectedRedirect(ScanLayout::kOneCall))));
  EXPECT_TRUE(insideModule(later, callTargetAt(placed(game::kTickSite))));
  watchedCall();
  ticks(90);
  EXPECT_EQ(count(HostCall::Routine::kSetClothingSlot), 8);
  EXPECT_EQ(redresses(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Copies, AfterACopyGaveUp,
    testing::Values(LaterCopy{"AnotherCopyBesideTheFirst", false, "scripts\\wardrift.asi"},
                    LaterCopy{"TheSameFileAgainAfterItsLoaderLetItGo", true, "wardrift.asi"}),
    [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace wardrift::sim
