#include "tools/doctor/doctor.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "game_copy.h"
#include "host/host_addresses.h"
#include "pe_writer.h"

namespace wardrift::doctor {
namespace {

using testing::HasSubstr;
using testing::StartsWith;
using testing_support::DoctorRun;
using testing_support::GameCopy;
using testing_support::HostExecutable;

constexpr HostAddress kMiddleOfRegion = host::kScanRegion + 0x800;
constexpr HostAddress kLastByteOfRegion = host::kScanRegion + host::kScanRegionSize - 1;

constexpr std::string_view kShopFile =
    "section prices\n"
    "section Clothes\n"
    "torso_a, x, torso_a, 0\n"
    "torso_b, x, torso_b, 0\n"
    "legs_a, x, legs_a, 2\n"
    "hat, x, hat, 17\n"
    "# slot 5 is read, but no re-dress sets it\n"
    "watch, x, watch, 5\n"
    "# not taken: three fields, and a slot beyond 17\n"
    "short, x, 3\n"
    "far, x, far, 18\n"
    "end\n"
    "after, x, after, 0\n";

std::string lineOf(const std::string& text, std::size_t index) {
  std::size_t from = 0;
  for (std::size_t i = 0; i < index && from != std::string::npos; ++i) {
    from = text.find('\n', from);
    if (from != std::string::npos) ++from;
  }
  return from == std::string::npos ? "" : text.substr(from, text.find('\n', from) - from);
}

TEST(Doctor, ReportsAReadyCopyAsOneJsonObject) {
  HostExecutable exe;
  exe.putCall(kMiddleOfRegion, host::kWatchedRoutine);
  GameCopy game;
  game.writeExecutable(exe.bytes());
  game.write("data/shopping.dat", kShopFile);
  game.write("scripts/wardrift.asi", "plug-in");

  DoctorRun run = game.run({"--json"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out,
            "{\"build\": \"1001\", \"signature\": \"0x53EC8B55\", \"watched_call\": "
            "\"0x005D1FB0\", \"tick_site_is_call\": true, \"catalogue\": {\"found\": true, "
            "\"clothes_section\": true, \"picks\": {\"0\": 2, \"2\": 1, \"3\": 0, \"13\": 0, "
            "\"14\": 0, \"15\": 0, \"16\": 0, \"17\": 1}, \"not_taken\": 2}, \"plugin_present\": "
            "true, \"verdict\": \"ready\"}\n");
}

struct CopyCase {
  const char* name;
  std::function<void(HostExecutable&)> shape;
  const char* build;
  const char* signature;
  const char* watchedCall;  // as the JSON writes it
  bool tickSiteIsCall;
  const char* verdict;
  int exitCode;
};

void PrintTo(const CopyCase& c, std::ostream* os) {
  *os << c.name;
}

class GameExecutable : public testing::TestWithParam<CopyCase> {};

TEST_P(GameExecutable, GetsTheVerdictOfThePluginsOwnChecks) {
  const CopyCase& c = GetParam();
  HostExecutable exe;
  c.shape(exe);
  GameCopy game;
  game.writeExecutable(exe.bytes());

  DoctorRun run = game.run({"--json"});
  EXPECT_EQ(run.exitCode, c.exitCode);
  EXPECT_THAT(run.out,
              HasSubstr(std::string("\"build\": \"") + c.build + "\", \"signature\": \"" +
                        c.signature + "\", \"watched_call\": " + c.watchedCall +
                        ", \"tick_site_is_call\": " + (c.tickSiteIsCall ? "true" : "false") + ","));
  EXPECT_THAT(run.out, HasSubstr(std::string("\"verdict\": \"") + c.verdict + "\"}"));
}

void watchedCallAt(HostExecutable& exe, HostAddress at) {
  exe.putCall(at, host::kWatchedRoutine);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GameExecutable,
    testing::Values(CopyCase{"Build1001WithTheCallMidRegion",
                             [](auto& exe) { watchedCallAt(exe, kMiddleOfRegion); }, "1001",
                             "0x53EC8B55", "\"0x005D1FB0\"", true, "ready", 0},
                    CopyCase{"Build1002WithTheCallMidRegion",
                             [](auto& exe) {
                               exe.putSignature(host::kBuild1002Signature);
                               watchedCallAt(exe, kMiddleOfRegion);
                             },
                             "1002", "0x16197BE9", "\"0x005D1FB0\"", true, "ready", 0},
                    CopyCase{"CallAtTheRegionsFirstByte",
                             [](auto& exe) { watchedCallAt(exe, host::kScanRegion); }, "1001",
                             "0x53EC8B55", "\"0x005D17B0\"", true, "ready", 0},
                    CopyCase{"CallAtTheRegionsLastByteReadsPastTheRegion",
                             [](auto& exe) { watchedCallAt(exe, kLastByteOfRegion); }, "1001",
                             "0x53EC8B55", "\"0x005D27AF\"", true, "ready", 0},
                    CopyCase{"OnlyTheFirstOfTwoCallsCounts",
                             [](auto& exe) {
                               watchedCallAt(exe, kMiddleOfRegion + 0x100);
                               watchedCallAt(exe, kMiddleOfRegion);
                             },
                             "1001", "0x53EC8B55", "\"0x005D1FB0\"", true, "ready", 0},
                    CopyCase{"ACallElsewhereIsPassedOver",
                             [](auto& exe) {
                               exe.putCall(host::kScanRegion + 0x10, host::kWatchedRoutine + 1);
                               watchedCallAt(exe, kMiddleOfRegion);
                             },
                             "1001", "0x53EC8B55", "\"0x005D1FB0\"", true, "ready", 0},
                    CopyCase{"CallsJustOutsideTheRegionDoNotCount",
                             [](auto& exe) {
                               watchedCallAt(exe, host::kScanRegion - 1);
                               watchedCallAt(exe, host::kScanRegion + host::kScanRegionSize);
                             },
                             "1001", "0x53EC8B55", "null", true, "no-redress", 1},
                    CopyCase{"NoWatchedCall", [](auto&) {}, "1001", "0x53EC8B55", "null", true,
                             "no-redress", 1},
                    CopyCase{"UnknownBuild",
                             [](auto& exe) {
                               exe.putSignature(0x12345678);
                               watchedCallAt(exe, kMiddleOfRegion);
                             },
                             "unknown", "0x12345678", "\"0x005D1FB0\"", true, "no-tick", 1},
                    CopyCase{"UnknownBuildWeighsMoreThanAMissingCall",
                             [](auto& exe) { exe.putSignature(0); }, "unknown", "0x00000000",
                             "null", true, "no-tick", 1},
                    CopyCase{"TickSiteThatIsNotACall",
                             [](auto& exe) {
                               exe.put(host::kTickSite, {0xE9, 0, 0, 0, 0});
                               watchedCallAt(exe, kMiddleOfRegion);
                             },
                             "1001", "0x53EC8B55", "\"0x005D1FB0\"", false, "no-tick", 1}),
    [](const auto& param) { return std::string(param.param.name); });

struct ShopCase {
  const char* name;
  const char* shopFile;  // nullptr: none
  const char* catalogueJson;
};

void PrintTo(const ShopCase& c, std::ostream* os) {
  *os << c.name;
}

class ShopFile : public testing::TestWithParam<ShopCase> {};

TEST_P(ShopFile, IsReadByThePluginsReaderWithoutChangingAReadyVerdict) {
  HostExecutable exe;
  exe.putCall(kMiddleOfRegion, host::kWatchedRoutine);
  GameCopy game;
  game.writeExecutable(exe.bytes());
  if (GetParam().shopFile != nullptr) game.write("data/shopping.dat", GetParam().shopFile);

  DoctorRun run = game.run({"--json"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_THAT(run.out, HasSubstr(std::string("\"catalogue\": ") + GetParam().catalogueJson +
                                 ", \"plugin_present\""));
  EXPECT_THAT(run.out, HasSubstr("\"verdict\": \"ready\""));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShopFile,
    testing::Values(
        ShopCase{"Missing", nullptr,
                 "{\"found\": false, \"clothes_section\": false, \"picks\": {\"0\": 0, \"2\": 0, "
                 "\"3\": 0, \"13\": 0, \"14\": 0, \"15\": 0, \"16\": 0, \"17\": 0}, "
                 "\"not_taken\": 0}"},
        ShopCase{"ClothesBeforePrices", "section Clothes\nsection prices\nshirt, x, shirt, 0\n",
                 "{\"found\": true, \"clothes_section\": false, \"picks\": {\"0\": 0, \"2\": 0, "
                 "\"3\": 0, \"13\": 0, \"14\": 0, \"15\": 0, \"16\": 0, \"17\": 0}, "
                 "\"not_taken\": 0}"},
        ShopCase{"EveryShuffledSlotCounted",
                 "section prices\nsection clothes\n"
                 "a,x,a,0\nb,x,b,2\nc,x,c,3\nd,x,d,13\ne,x,e,14\nf,x,f,15\ng,x,g,16\nh,x,h,17\n"
                 "h,x,h,17\ni,x,i,-1\n",
                 "{\"found\": true, \"clothes_section\": true, \"picks\": {\"0\": 1, \"2\": 1, "
                 "\"3\": 1, \"13\": 1, \"14\": 1, \"15\": 1, \"16\": 1, \"17\": 2}, "
                 "\"not_taken\": 1}"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(Doctor, FindsTheShopFileAndThePluginWhateverTheCaseOfTheirNames) {
  HostExecutable exe;
  exe.putCall(kMiddleOfRegion, host::kWatchedRoutine);
  GameCopy game;
  game.writeExecutable(exe.bytes());
  game.write("Data/Shopping.DAT", kShopFile);
  game.write("Scripts/WarDrift.ASI", "plug-in");

  DoctorRun run = game.run({"--json"});
  EXPECT_THAT(run.out, HasSubstr("\"catalogue\": {\"found\": true, \"clothes_section\": true"));
  EXPECT_THAT(run.out, HasSubstr("\"plugin_present\": true"));
}

#ifdef _WIN32
// The plug-in opens the shop file only when its whole path fits in 259
// characters, so only when the game's folder has at most 242.
TEST(ShopFilePath, IsOpenedOnlyWhenTheGamesFolderFitsThePluginsPathLimit) {
  for (auto [folderLength, opened] : {std::pair{242, true}, std::pair{243, false}}) {
    GameCopy game;
    game.nestTo(folderLength);
    game.writeExecutable(HostExecutable().bytes());
    game.write("data/shopping.dat", kShopFile);
    DoctorRun run = game.run({"--json"});
    EXPECT_THAT(run.out, HasSubstr(std::string("\"found\": ") + (opened ? "true" : "false")))
        << folderLength;
  }
}
#endif

class PluginPlace : public testing::TestWithParam<std::pair<const char*, bool>> {};

TEST_P(PluginPlace, CountsOnlyBesideTheGameAndInItsScriptsAndPluginsFolders) {
  HostExecutable exe;
  exe.putCall(kMiddleOfRegion, host::kWatchedRoutine);
  GameCopy game;
  game.writeExecutable(exe.bytes());
  game.write(GetParam().first, "plug-in");

  DoctorRun run = game.run({"--json"});
  EXPECT_THAT(run.out, HasSubstr(std::string("\"plugin_present\": ") +
                                 (GetParam().second ? "true" : "false")));
  EXPECT_EQ(run.exitCode, 0);  // presence is reported, but the verdict is about the game
}

INSTANTIATE_TEST_SUITE_P(Cases, PluginPlace,
                         testing::Values(std::pair{"wardrift.asi", true},
                                         std::pair{"scripts/wardrift.asi", true},
                                         std::pair{"plugins/wardrift.asi", true},
                                         std::pair{"data/wardrift.asi", false},
                                         std::pair{"scripts/other.asi", false}));

struct HeadlineCase {
  const char* name;
  std::function<void(HostExecutable&)> shape;
  bool withPlugin;
  const char* headline;
};

void PrintTo(const HeadlineCase& c, std::ostream* os) {
  *os << c.name;
}

class Headline : public testing::TestWithParam<HeadlineCase> {};

TEST_P(Headline, StatesTheVerdictInTheFirstLineAndWhatToDoInTheChecklist) {
  const HeadlineCase& c = GetParam();
  HostExecutable exe;
  c.shape(exe);
  GameCopy game;
  game.writeExecutable(exe.bytes());
  game.write("data/shopping.dat", kShopFile);
  if (c.withPlugin) game.write("wardrift.asi", "plug-in");

  DoctorRun run = game.run();
  EXPECT_EQ(lineOf(run.out, 0), c.headline);
  EXPECT_EQ(lineOf(run.out, 1), "");
  // Every problem in the checklist says what the player can do about it.
  std::size_t problems = 0, todos = 0;
  for (std::size_t i = 2; !lineOf(run.out, i).empty(); ++i) {
    problems += lineOf(run.out, i).starts_with("  [!!] ");
    todos += lineOf(run.out, i).starts_with("       what to do: ");
  }
  EXPECT_EQ(problems, todos);
  EXPECT_EQ(problems == 0, c.withPlugin && std::string_view(c.headline).starts_with("ready:"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Headline,
    testing::Values(
        HeadlineCase{"Ready", [](auto& exe) { watchedCallAt(exe, kMiddleOfRegion); }, true,
                     "ready: the player will be re-dressed 90 ticks after each watched call"},
        HeadlineCase{"ReadyButNotInstalled", [](auto& exe) { watchedCallAt(exe, kMiddleOfRegion); },
                     false,
                     "ready once wardrift.asi is installed: the player will be re-dressed 90 "
                     "ticks after each watched call"},
        HeadlineCase{"UnsupportedBuild",
                     [](auto& exe) {
                       exe.putSignature(0x12345678);
                       watchedCallAt(exe, kMiddleOfRegion);
                     },
                     true,
                     "will not re-dress: this build of the game is not supported, so the tick "
                     "hook won't install"},
        HeadlineCase{
            "TickSiteNotACall",
            [](auto& exe) {
              exe.put(host::kTickSite, {0x90, 0x90, 0x90, 0x90, 0x90});
              watchedCallAt(exe, kMiddleOfRegion);
            },
            true, "will not re-dress: the tick site holds no call, so the tick hook won't install"},
        HeadlineCase{"NoWatchedCall", [](auto&) {}, true,
                     "will not re-dress: the watched call was not found, so no re-dress will ever "
                     "be armed"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(Doctor, SaysOnlyDefaultOutfitsWillBeDrawnWhenTheClothesSectionIsMissing) {
  HostExecutable exe;
  exe.putCall(kMiddleOfRegion, host::kWatchedRoutine);
  GameCopy game;
  game.writeExecutable(exe.bytes());
  game.write("data/shopping.dat", "section prices\nshirt, x, shirt, 0\n");

  DoctorRun run = game.run();
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_THAT(run.out, HasSubstr("has no clothes section: only default outfits will be drawn"));
}

struct BadInputCase {
  const char* name;
  std::function<std::vector<std::uint8_t>()> file;  // nullptr: no file at all
};

void PrintTo(const BadInputCase& c, std::ostream* os) {
  *os << c.name;
}

class BadInput : public testing::TestWithParam<BadInputCase> {};

TEST_P(BadInput, GetsOneLineOnStandardErrorAndExitCode2) {
  GameCopy game;
  if (GetParam().file) game.writeExecutable(GetParam().file());

  for (std::vector<std::string> options : {std::vector<std::string>{}, {"--json"}}) {
    DoctorRun run = game.run(options);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_THAT(run.err, StartsWith("wardrift-doctor: "));
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
  }
}

std::vector<std::uint8_t> randomBytes() {
  std::mt19937 engine(5);
  std::vector<std::uint8_t> bytes(4096);
  for (auto& b : bytes) b = static_cast<std::uint8_t>(engine());
  return bytes;
}

INSTANTIATE_TEST_SUITE_P(Cases, BadInput,
                         testing::Values(BadInputCase{"NoSuchFile", nullptr},
                                         BadInputCase{"EmptyFile",
                                                      [] { return std::vector<std::uint8_t>{}; }},
                                         BadInputCase{"RandomBytes", randomBytes},
                                         BadInputCase{"TruncatedExecutable",
                                                      [] {
                                                        std::vector<std::uint8_t> bytes =
                                                            HostExecutable().bytes();
                                                        bytes.resize(bytes.size() - 1);
                                                        return bytes;
                                                      }},
                                         BadInputCase{"SixtyFourBitImage",
                                                      [] {
                                                        testing_support::PeBlueprint blueprint =
                                                            HostExecutable().blueprint();
                                                        blueprint.machine = 0x8664;
                                                        blueprint.magic = 0x20B;
                                                        return testing_support::writePe(blueprint);
                                                      }},
                                         BadInputCase{"WrongImageBase",
                                                      [] {
                                                        testing_support::PeBlueprint blueprint =
                                                            HostExecutable().blueprint();
                                                        blueprint.imageBase = 0x10000000;
                                                        return testing_support::writePe(blueprint);
                                                      }}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(Doctor, RefusesAMalformedCommandLineWithItsUsage) {
  for (std::vector<std::string> args : {std::vector<std::string>{},
                                        {"--json"},
                                        {"--verbose", "game.exe"},
                                        {"one.exe", "two.exe"}}) {
    std::ostringstream out, err;
    EXPECT_EQ(runDoctor(args, out, err), 2);
    EXPECT_EQ(out.str(), "");
    EXPECT_THAT(err.str(), StartsWith("usage: wardrift-doctor"));
  }
}

}  // namespace
}  // namespace wardrift::doctor
