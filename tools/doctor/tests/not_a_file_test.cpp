// Game folders holding what is no file under a name the doctor reads (a FIFO,
// a device), and files reached by several links.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>

#include "game_copy.h"
#include "host/host_addresses.h"
#include "pe_writer.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace wardrift::doctor {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing_support::DoctorRun;
using testing_support::GameCopy;
using testing_support::HostExecutable;
using testing_support::libraryFile;
using testing_support::wardriftLibrary;

constexpr std::string_view kShopFile = "section prices\nsection Clothes\nhat, x, hat, 17\nend\n";

// The game, its shop file, the plug-in and a loader, each where it works.
void installEverything(const GameCopy& game) {
  HostExecutable exe;
  exe.putCall(host::kScanRegion + 0x800, host::kWatchedRoutine);
  game.writeExecutable(exe.bytes());
  game.write("data/shopping.dat", kShopFile);
  game.write("wardrift.asi", wardriftLibrary());
  game.write("dinput8.dll", libraryFile("2.3.4", "Loader makers"));
}

std::string pathIn(const GameCopy& game, std::string_view relative) {
  return utf8FromPath(pathFromUtf8(game.folder()) / pathFromUtf8(std::string(relative)));
}

#ifndef _WIN32
struct SpecialFileCase {
  const char* name;
  const char* relative;  // where it stands in the game's folder
  bool fifo;             // a FIFO; otherwise a link to /dev/zero
  bool searchTheFolder;  // the doctor given the folder, not the game's executable
  int exitCode;
  std::vector<const char*> shows;  // on standard output, or on standard error for exit code 2
};

void PrintTo(const SpecialFileCase& c, std::ostream* os) {
  *os << c.name;
}

class SpecialFile : public testing::TestWithParam<SpecialFileCase> {};

// Were the doctor to wait on a FIFO, the test would wait forever with it:
// after a while it fails, and opens each FIFO for writing, which lets such a
// reader go on to the end of the FIFO.
DoctorRun runFreeingAWaitOn(const std::string& fifo, const std::function<DoctorRun()>& run) {
  std::future<DoctorRun> answer = std::async(std::launch::async, run);
  if (answer.wait_for(std::chrono::seconds(20)) == std::future_status::timeout) {
    ADD_FAILURE() << "the doctor waits on " << fifo;
    while (answer.wait_for(std::chrono::milliseconds(100)) == std::future_status::timeout) {
      int writer = open(fifo.c_str(), O_RDWR | O_NONBLOCK);
      if (writer >= 0) close(writer);
    }
  }
  return answer.get();
}

TEST_P(SpecialFile, IsNamedForWhatItIsAndNeverWaitedOn) {
  const SpecialFileCase& c = GetParam();
  GameCopy game;
  installEverything(game);
  std::string path = pathIn(game, c.relative);
  std::filesystem::remove(path);
  if (c.fifo) {
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  } else {
    std::filesystem::create_symlink("/dev/zero", path);
  }
  DoctorRun run = runFreeingAWaitOn(
      path, [&] { return c.searchTheFolder ? game.runWith({game.folder()}) : game.run(); });
  EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
  for (const char* part : c.shows) {
    EXPECT_THAT(game.withoutFolder(c.exitCode == 2 ? run.err : run.out), HasSubstr(part));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpecialFile,
    testing::Values(
        SpecialFileCase{"FifoAsTheGame",
                        "game.exe",
                        true,
                        false,
                        2,
                        {"cannot open GAME/game.exe: a FIFO, not a regular file"}},
        SpecialFileCase{"DeviceAsTheGame",
                        "game.exe",
                        false,
                        false,
                        2,
                        {"cannot open GAME/game.exe: a character device, not a regular file"}},
        SpecialFileCase{
            "FifoAsALauncherBesideTheGame", "launcher.exe", true, true, 0, {"GAME/game.exe"}},
        SpecialFileCase{
            "DeviceAsALauncherBesideTheGame", "launcher.exe", false, true, 0, {"GAME/game.exe"}},
        SpecialFileCase{"FifoAsThePlugin",
                        "wardrift.asi",
                        true,
                        false,
                        1,
                        {"  [!!] wardrift.asi cannot be read.\n",
                         "Details: reason a FIFO, not a regular file\n"}},
        SpecialFileCase{"FifoAsAnotherPlugin",
                        "other_mod.asi",
                        true,
                        false,
                        0,
                        {"  [ok] wardrift.asi is Wardrift, and the game can load it.\n"}},
        SpecialFileCase{"FifoAsTheLoader",
                        "dinput8.dll",
                        true,
                        false,
                        1,
                        {"  [!!] dinput8.dll cannot be read.\n",
                         "Details: reason a FIFO, not a regular file\n"}},
        SpecialFileCase{"DeviceAsTheLoader",
                        "dinput8.dll",
                        false,
                        false,
                        1,
                        {"  [!!] dinput8.dll cannot be read.\n",
                         "Details: reason a character device, not a regular file\n"}}),
    [](const auto& param) { return std::string(param.param.name); });
#endif

std::vector<std::string> pluginCopyPaths(const GameCopy& game, const std::string& json) {
  std::vector<std::string> paths;
  std::string report = game.withoutFolder(json);
  std::size_t copies = report.find("\"plugin_copies\": [");
  std::size_t end = report.find(']', copies);
  for (std::size_t at = report.find("\"path\": \"", copies); at < end;
       at = report.find("\"path\": \"", at)) {
    at += 9;
    paths.push_back(report.substr(at, report.find('"', at) - at));
  }
  return paths;
}

struct LinkCase {
  const char* name;
  std::function<void(const GameCopy&)> link;  // after everything is installed
  std::vector<std::string> copies;            // the plug-in's copies found
};

void PrintTo(const LinkCase& c, std::ostream* os) {
  *os << c.name;
}

class LinkedFiles : public testing::TestWithParam<LinkCase> {};

TEST_P(LinkedFiles, CountAsOneFileUnderTheFirstPathThatReachesIt) {
  GameCopy game;
  installEverything(game);
  GetParam().link(game);
  DoctorRun run = game.run({"--json"});
  EXPECT_EQ(pluginCopyPaths(game, run.out), GetParam().copies) << run.out;
  // The loader beside the game is the one file of its name, wherever else a
  // link shows it.
  EXPECT_THAT(game.withoutFolder(run.out),
              HasSubstr("\"loaders\": [{\"path\": \"GAME/dinput8.dll\", \"kind\": \"dll-32-bit\", "
                        "\"version\": \"2.3.4\", \"reason\": null, \"system_copy\": false, "
                        "\"loads_plugins\": true}], "));
}

void hardLink(const GameCopy& game, std::string_view from, std::string_view to) {
  game.makeFolder(std::filesystem::path(std::string(to)).parent_path().string());
  std::filesystem::create_hard_link(pathIn(game, from), pathIn(game, to));
}

std::vector<LinkCase> linkCases() {
  std::vector<LinkCase> cases = {
      {"HardLinksOfThePluginAndTheLoaderInScripts",
       [](const GameCopy& game) {
         hardLink(game, "wardrift.asi", "scripts/wardrift.asi");
         hardLink(game, "wardrift.asi", "scripts/Outfits.asi");
         hardLink(game, "dinput8.dll", "scripts/dinput8.dll");
       },
       {"GAME/wardrift.asi"}},
      {"TwoCopiesThatAreTwoFiles",
       [](const GameCopy& game) { game.write("scripts/wardrift.asi", wardriftLibrary()); },
       {"GAME/wardrift.asi", "GAME/scripts/wardrift.asi"}},
  };
#ifndef _WIN32
  cases.push_back({"PluginsFolderLinkedToScripts",
                   [](const GameCopy& game) {
                     std::filesystem::remove(pathIn(game, "wardrift.asi"));
                     game.write("scripts/wardrift.asi", wardriftLibrary());
                     std::filesystem::create_directory_symlink(pathIn(game, "scripts"),
                                                               pathIn(game, "plugins"));
                   },
                   {"GAME/scripts/wardrift.asi"}});
  cases.push_back({"ScriptsFolderLinkedToTheGamesFolder",
                   [](const GameCopy& game) {
                     std::filesystem::create_directory_symlink(game.folder(),
                                                               pathIn(game, "scripts"));
                   },
                   {"GAME/wardrift.asi"}});
  // Counted under the first name, whichever is the link.
  cases.push_back({"PluginLinkedUnderAnotherName",
                   [](const GameCopy& game) {
                     std::filesystem::create_symlink("wardrift.asi", pathIn(game, "Outfits.asi"));
                   },
                   {"GAME/Outfits.asi"}});
#endif
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, LinkedFiles, testing::ValuesIn(linkCases()),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace wardrift::doctor
