/*
 * Runs the doctor on game folders built on disk and compares its exit code, standard output and
 * standard error with what a player should see. Nearly every test follows one path: a GameCopy is
 * filled with an executable, a shop file, a plug-in and a loader, one thing is left out or
 * spoiled, and a DoctorRun comes back for the JSON or the text report. Most suites are tables,
 * where a case struct holds the change and the expected words and a TEST_P does the same steps for
 * each row. The install helpers start from a complete copy, so a verdict can be traced to the one
 * thing a case changes. Reports are matched as literal strings, so the order of JSON fields, the
 * spacing and the wording are all part of what is tested.
 */
#include "tools/doctor/doctor.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <sstream>

#include "catalogue/catalogue_path.h"
#include "game_copy.h"
#include "host/host_addresses.h"
#include "pe_writer.h"
#include "tools/common/wardrift_version.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace wardrift::doctor {
namespace {

using testing::HasSubstr;
using testing::StartsWith;
using testing_support::DoctorRun;
using testing_support::GameCopy;
using testing_support::HostExecutable;
using testing_support::libraryFile;
using testing_support::wardriftLibrary;

// The cases below write the addresses out: this one is 0x005D1FB0, so the region begins at
// 0x005D17B0.
constexpr HostAddress kMiddleOfRegion = host::kScanRegion + 0x800;
// The region covers 0x1000 bytes, so this is 0x005D17B0 + 0x1000 - 1 = 0x005D27AF, the highest
// address at which a call still counts.
constexpr HostAddress kLastByteOfRegion = host::kScanRegion + host::kScanRegionSize - 1;

// Gives two picks for slot 0 (torso_a, torso_b), one for slot 2 and one for slot 17. The slot 5
// line is in neither count, the three-field line and the slot 18 line make not_taken 2, and the
// line after "end" is not read, or slot 0 would have three. The JSON and text tests expect these
// numbers, so a change here must be carried into both.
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

// The codes of the findings in a JSON report, in order.
std::vector<std::string> codesIn(const std::string& report) {
  std::vector<std::string> codes;
  // Relies on "code" being the first member of a finding's object: the opening brace is part of
  // the key, so a "code" elsewhere in the object is not picked up.
  constexpr std::string_view kKey = "{\"code\": \"";
  for (std::size_t at = report.find(kKey); at != std::string::npos; at = report.find(kKey, at)) {
    // Moving past the key gives the start of the code and also lets the next search go on from
    // there, so the same finding is not met twice.
    at += kKey.size();
    codes.push_back(report.substr(at, report.find('"', at) - at));
  }
  return codes;
}

// The lines of the rows in the text: after the verdict's lines and a blank
// one, up to the next blank one.
std::vector<std::string> rowLines(const std::string& text) {
  std::vector<std::string> lines;
  // The first blank line ends the verdict's lines, and adding 2 steps over both newlines to the
  // first row. The text must have such a blank line.
  std::size_t from = text.find("\n\n") + 2;
  // With no second blank line the count is larger than what is left, and substr then takes the
  // rest of the text.
  std::istringstream rows(text.substr(from, text.find("\n\n", from) - from));
  for (std::string line; std::getline(rows, line);) lines.push_back(line);
  return lines;
}

// Counts the places where the part begins. The search moves on by one character, so overlapping
// matches count too: "aa" is found twice in "aaa". The severity strings it is used for cannot
// overlap themselves.
std::size_t occurrences(const std::string& text, std::string_view part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

// Line by index, counted from 0 and without its newline. An index past the end gives an empty
// string, the same as a blank line does, so a comparison with "" does not prove that the line is
// there.
std::string lineOf(const std::string& text, std::size_t index) {
  std::size_t from = 0;
  for (std::size_t i = 0; i < index && from != std::string::npos; ++i) {
    // Each pass jumps to just behind the next newline. Once there is none, from stays at npos,
    // which ends the loop and is answered with an empty string.
    from = text.find('\n', from);
    if (from != std::string::npos) ++from;
  }
  return from == std::string::npos ? "" : text.substr(from, text.find('\n', from) - from);
}

// The game's executable with the watched call, the shop file, the plug-in
// and a loader: all that Wardrift needs.
void installEverything(const GameCopy& game, const HostExecutable& exe) {
  game.writeExecutable(exe.bytes());
  game.write("data/shopping.dat", kShopFile);
  game.write("wardrift.asi", libraryFile());
  // Version and maker are given so that the reports can tell this file from the plug-in, whose
  // libraryFile() defaults show up as version 0.1.0.
  game.write("dinput8.dll", libraryFile("2.3.4", "Loader makers"));
}

// A plain HostExecutable already carries the signature of build 1001 and a call at the tick site,
// as the NoWatchedCall case shows. The watched call is the one thing it lacks, and adding it makes
// the verdict "ready".
HostExecutable readyExecutable() {
  HostExecutable exe;
  exe.putCall(kMiddleOfRegion, host::kWatchedRoutine);
  return exe;
}

// Pins the whole report of a good copy: the fields and their order, the slot counts of kShopFile,
// and the files read in the order executable, shop file, plug-in, loader. A new or moved field
// breaks this test first.
TEST(Doctor, ReportsAReadyCopyAsOneJsonObject) {
  GameCopy game;
  installEverything(game, readyExecutable());

  DoctorRun run = game.run({"--json"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_THAT(
      game.withoutFolder(run.out),
      StartsWith(
          "{\"doctor_version\": \"" + std::string(kWardriftVersion) +
          "\", \"verdict\": \"ready\", \"exit_code\": 0, \"executable\": "
          "\"GAME/game.exe\", \"build\": \"1001\", \"signature\": \"0x53EC8B55\", "
          "\"tick_site_is_call\": true, \"tick_hook_installs\": true, \"watched_call\": "
          "\"0x005D1FB0\", \"shop_file\": {\"path\": \"GAME/data/shopping.dat\", "
          "\"path_problem\": null, \"found\": true, \"byte_order_mark\": false, "
          "\"utf16\": false, \"clothes_section\": true, \"picks\": {\"0\": 2, \"2\": 1, "
          "\"3\": 0, \"13\": 0, "
          "\"14\": 0, \"15\": 0, \"16\": 0, \"17\": 1}, \"not_taken\": 2, \"open_failure\": null}, "
          "\"plugin_copies\": [{\"path\": \"GAME/wardrift.asi\", \"kind\": \"dll-32-bit\", "
          "\"version\": \"0.1.0\", \"reason\": null, \"loads\": true}], \"loaders\": "
          "[{\"path\": \"GAME/dinput8.dll\", \"kind\": \"dll-32-bit\", \"version\": "
          "\"2.3.4\", \"reason\": null, \"system_copy\": false, \"loads_plugins\": true}], "
          "\"plugin_installed\": true, \"loader_installed\": true, \"files_read\": "
          "[\"GAME/game.exe\", \"GAME/data/shopping.dat\", \"GAME/wardrift.asi\", "
          "\"GAME/dinput8.dll\"], \"findings\": ["));
  // Then one finding per row, in the table's order, every one fine but the
  // note on the lines left out.
  EXPECT_EQ(codesIn(run.out),
            (std::vector<std::string>{"W101", "W105", "W107", "W208", "W207", "W301", "W401"}));
  // One finding is spelled out in full to fix the shape of a finding's object. For the others the
  // codes above are compared.
  EXPECT_THAT(game.withoutFolder(run.out),
              HasSubstr("{\"code\": \"W101\", \"severity\": \"fine\", \"file\": "
                        "\"GAME/game.exe\", \"line\": null, \"column\": null, \"message_id\": "
                        "\"build-known\", \"message\": \"This is build 1001 of the game, one that "
                        "Wardrift knows.\", \"args\": {\"build\": \"1001\"}, \"todo\": null, "
                        "\"details\": {\"signature\": \"0x53EC8B55\"}}"));
  // The output ends with the findings array, the object and a single newline, so nothing may be
  // printed after the JSON.
  EXPECT_THAT(run.out, testing::EndsWith("}]}\n"));
}

// One executable to examine. The shape is applied to a plain HostExecutable, which has no watched
// call yet, so a case that wants one must put it there itself.
struct CopyCase {
  // Becomes part of the test's name, so it must be unique within the suite and hold only letters
  // and digits, as GoogleTest asks. The same goes for the names in the other case structs.
  const char* name;
  std::function<void(HostExecutable&)> shape;
  const char* build;
  const char* signature;
  // Compared without added quotes, so that one field can hold either a quoted address or a bare
  // null. An address therefore brings its own quotation marks.
  const char* watchedCall;  // as the JSON writes it
  bool tickSiteIsCall;
  const char* verdict;
  int exitCode;
};

// GoogleTest finds this by the argument's type and prints the name when a case fails. Without it
// the struct would be shown as raw bytes. The other case structs have one for the same reason.
void PrintTo(const CopyCase& c, std::ostream* os) {
  *os << c.name;
}

// Empty, since TEST_P needs a fixture with a parameter type but the cases share no set-up. The
// fixtures further down are the same.
class GameExecutable : public testing::TestWithParam<CopyCase> {};

// The rest of the installation is complete, so the verdict depends on the executable alone. Build,
// signature and tick site are matched as one run of text, which also fixes their order in the
// report.
TEST_P(GameExecutable, GetsTheVerdictOfThePluginsOwnChecks) {
  const CopyCase& c = GetParam();
  HostExecutable exe;
  c.shape(exe);
  GameCopy game;
  installEverything(game, exe);

  DoctorRun run = game.run({"--json"});
  EXPECT_EQ(run.exitCode, c.exitCode);
  EXPECT_THAT(run.out, HasSubstr(std::string("\"build\": \"") + c.build + "\", \"signature\": \"" +
                                 c.signature + "\", \"tick_site_is_call\": " +
                                 (c.tickSiteIsCall ? "true" : "false") + ","));
  // The trailing comma closes the value, so a longer value with the same start would not match.
  EXPECT_THAT(run.out, HasSubstr(std::string("\"watched_call\": ") + c.watchedCall + ","));
  EXPECT_THAT(run.out, HasSubstr(std::string("\"verdict\": \"") + c.verdict +
                                 "\", \"exit_code\": " + std::to_string(c.exitCode) + ","));
}

// Puts a call to the routine the plug-in watches at an address the case chooses, inside the
// region, at its edges or just outside.
void watchedCallAt(HostExecutable& exe, HostAddress at) {
  exe.putCall(at, host::kWatchedRoutine);
}

// Writes an x86 jump (0xE9) where a near call would begin with 0xE8. It is five bytes long like
// the call it replaces, so the code around it stays as it was.
void noCallAtTheTickSite(HostExecutable& exe) {
  exe.put(host::kTickSite, {0xE9, 0, 0, 0, 0});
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
                               // The later call is written first, at 0x005D20B0, and the earlier
                               // one at 0x005D1FB0. The report names the lower address, so the
                               // position decides and not the order of writing.
                               watchedCallAt(exe, kMiddleOfRegion + 0x100);
                               watchedCallAt(exe, kMiddleOfRegion);
                             },
                             "1001", "0x53EC8B55", "\"0x005D1FB0\"", true, "ready", 0},
                    CopyCase{"ACallElsewhereIsPassedOver",
                             [](auto& exe) {
                               // A call earlier in the region, but to one byte past the watched
                               // routine. It shows that the target is compared: a scan that took
                               // the first call it met would report 0x005D17C0.
                               exe.putCall(host::kScanRegion + 0x10, host::kWatchedRoutine + 1);
                               watchedCallAt(exe, kMiddleOfRegion);
                             },
                             "1001", "0x53EC8B55", "\"0x005D1FB0\"", true, "ready", 0},
                    CopyCase{"CallsJustOutsideTheRegionDoNotCount",
                             [](auto& exe) {
                               // The addresses 0x005D17AF and 0x005D27B0 lie one byte before the
                               // region and one byte past it. Together with the first-byte and
                               // last-byte cases they fix the range: a call counts when its own
                               // first byte is in the region, even if its operand runs out of it.
                               watchedCallAt(exe, host::kScanRegion - 1);
                               watchedCallAt(exe, host::kScanRegion + host::kScanRegionSize);
                             },
                             "1001", "0x53EC8B55", "null", true, "no-redress", 1},
                    CopyCase{"NoWatchedCall", [](auto&) {}, "1001", "0x53EC8B55", "null", true,
                             "no-redress", 1},
                    CopyCase{"UnknownBuild",
                             [](auto& exe) {
                               // The other two sites are intact, so the program still passes as
                               // the game, but an unknown build means that the tick hook is not
                               // installed: "no-tick" and exit code 1.
                               exe.putSignature(0x12345678);
                               watchedCallAt(exe, kMiddleOfRegion);
                             },
                             "unknown", "0x12345678", "\"0x005D1FB0\"", true, "no-tick", 1},
                    CopyCase{"UnknownBuildWeighsMoreThanAMissingCall",
                             [](auto& exe) { exe.putSignature(0); }, "unknown", "0x00000000",
                             "null", true, "no-tick", 1},
                    CopyCase{"TickSiteThatIsNotACall",
                             [](auto& exe) {
                               // Here the build is known and the tick site is wrong. The verdict
                               // is the same "no-tick", so a known signature alone is not enough
                               // for the hook.
                               noCallAtTheTickSite(exe);
                               watchedCallAt(exe, kMiddleOfRegion);
                             },
                             "1001", "0x53EC8B55", "\"0x005D1FB0\"", false, "no-tick", 1},
                    CopyCase{"UnknownBuildWithOnlyTheWatchedCallIsAChangedGame",
                             [](auto& exe) {
                               // Two of the three marks of the game are gone, but the watched call
                               // remains. One mark is enough for "a changed game" with exit code 1
                               // instead of "not the game" with exit code 2.
                               exe.putSignature(0);
                               noCallAtTheTickSite(exe);
                               watchedCallAt(exe, kMiddleOfRegion);
                             },
                             "unknown", "0x00000000", "\"0x005D1FB0\"", false, "no-tick", 1},
                    CopyCase{"NoSignatureNoCodeSiteIsNotTheGame",
                             [](auto& exe) {
                               // With no known signature, no call at the tick site and no watched
                               // call, nothing speaks for the game any more. This is the case that
                               // gives "not-the-game" and exit code 2.
                               exe.putSignature(0);
                               noCallAtTheTickSite(exe);
                             },
                             "unknown", "0x00000000", "null", false, "not-the-game", 2}),
    [](const auto& param) { return std::string(param.param.name); });

// The game folders a player may have, each with its verdict and the
// findings that make it.
struct FolderCase {
  const char* name;
  std::function<void(GameCopy&)> make;
  const char* verdict;
  int exitCode;
  // Warnings count as well as problems, since the text marks both with [!!]. A copy can therefore
  // be "ready" and still have one here.
  int problems;                   // lines marked [!!] in the text
  std::vector<std::string> json;  // parts of the JSON report, the folder as GAME
  std::string text;               // a part of the text report; empty: none asked for
};

void PrintTo(const FolderCase& c, std::ostream* os) {
  *os << c.name;
}

// Each case is run twice, once for the JSON and once for the text, so that the two reports cannot
// drift apart unnoticed.
class GameFolder : public testing::TestWithParam<FolderCase> {};

// Cuts the list apart as text instead of parsing JSON. It needs at least one file in the report,
// because the key it looks for includes the first path's opening quote.
std::vector<std::string> filesReadInJson(const std::string& report) {
  constexpr std::string_view kKey = "\"files_read\": [\"";
  std::size_t from = report.find(kKey) + kKey.size();
  std::string list = report.substr(from, report.find("\"]", from) - from);
  std::vector<std::string> files;
  // The separator between two paths is four characters long: quote, comma, space, quote. For the
  // last path, next is the list's length, so at becomes greater than the length and the loop ends
  // after that path has been added.
  for (std::size_t at = 0, next; at <= list.size(); at = next + 4) {
    next = std::min(list.find("\", \"", at), list.size());
    files.push_back(list.substr(at, next - at));
  }
  return files;
}

// The lines after "Files read:" in the text, with '/' between folders.
std::vector<std::string> filesReadInText(const std::string& text) {
  std::vector<std::string> files;
  // The newline in front makes sure that the heading is matched at the start of a line.
  constexpr std::string_view kHeading = "\nFiles read:\n";
  std::istringstream lines(text.substr(text.find(kHeading) + kHeading.size()));
  // A file's line is indented by two spaces. The first line that is not, or the end of the text,
  // ends the list.
  for (std::string line; std::getline(lines, line) && line.starts_with("  ");) {
    std::replace(line.begin(), line.end(), '\\', '/');
    files.push_back(line.substr(2));
  }
  return files;
}

// Everything but the loader.
void installPluginOnly(GameCopy& game) {
  // Passed as it stands to the NoLoader cases of two suites, and the base for the loader cases
  // further down, which add one file to it.
  game.writeExecutable(readyExecutable().bytes());
  game.write("data/shopping.dat", kShopFile);
  game.write("wardrift.asi", libraryFile());
}

// Everything but the plug-in. Cases add a plug-in file under a wrong name or of a wrong kind and
// see what is made of it.
void installGameAndLoader(GameCopy& game) {
  game.writeExecutable(readyExecutable().bytes());
  game.write("data/shopping.dat", kShopFile);
  game.write("dinput8.dll", libraryFile("2.3.4", "Loader makers"));
}

// A well-formed program with a single section of 0xCC bytes. LauncherLikeProgram expects the
// signature 0xCCCCCCCC, which is this filling read back, so the section must go on covering the
// address where the signature is read. The file also serves as a program that is not a DLL.
std::vector<std::uint8_t> launcherLike() {
  testing_support::PeBlueprint blueprint;
  blueprint.sections = {{".text", 0x1000, 0, std::vector<std::uint8_t>(0x3000, 0xCC)}};
  return testing_support::writePe(blueprint);
}

// A std::string and not a literal, so that a case can join it to literals with +. It must match
// the loader that the install helpers write, version included.
const std::string kLoaderJson =
    "\"loaders\": [{\"path\": \"GAME/dinput8.dll\", \"kind\": \"dll-32-bit\", \"version\": "
    "\"2.3.4\", \"reason\": null, \"system_copy\": false, \"loads_plugins\": true}]";
const std::string kShopFoundJson =
    "\"shop_file\": {\"path\": \"GAME/data/shopping.dat\", \"path_problem\": null, \"found\": "
    "true";

// Checks a case against its expected values and then the two reports against each other: the same
// exit code, the same files in the same order, and as many marked rows in the text as problems and
// warnings in the JSON.
TEST_P(GameFolder, GetsItsVerdictWithTheSameFindingsInTextAndJson) {
  const FolderCase& c = GetParam();
  GameCopy game;
  c.make(game);

  DoctorRun json = game.run({"--json"});
  EXPECT_EQ(json.exitCode, c.exitCode) << json.err;
  std::string report = game.withoutFolder(json.out);
  EXPECT_THAT(report, HasSubstr(std::string("\"verdict\": \"") + c.verdict +
                                "\", \"exit_code\": " + std::to_string(c.exitCode) + ","));
  // The parts are looked for one by one, so a case may name pieces from different places in the
  // report without spelling out what lies between them.
  for (const std::string& part : c.json) EXPECT_THAT(report, HasSubstr(part));

  // The text names the same files read, and says what to do for each problem.
  DoctorRun text = game.run();
  EXPECT_EQ(text.exitCode, c.exitCode);
  EXPECT_EQ(filesReadInText(game.withoutFolder(text.out)), filesReadInJson(report));
  std::size_t problems = 0, todos = 0;
  // Only the rows are searched for marks, so the verdict's lines above them and the list of files
  // below do not add to the count.
  std::vector<std::string> rows = rowLines(text.out);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (!rows[i].starts_with("  [!!] ")) continue;
    ++problems;
    todos += i + 1 < rows.size() && rows[i + 1].starts_with("       What to do: ");
  }
  EXPECT_EQ(problems, static_cast<std::size_t>(c.problems)) << text.out;
  EXPECT_EQ(todos, problems);
  // The JSON has the same rows.
  EXPECT_EQ(occurrences(report, "\"severity\": \"problem\"") +
                occurrences(report, "\"severity\": \"warning\""),
            problems);
  // With '/' between folders, as on every system.
  std::string slashed = text.out;
  // On Windows the paths in the text have backslashes, so the expected texts are written with '/'
  // and the report is brought to the same form. This turns every backslash, including those in
  // fixed names such as data\\shopping.dat.
  std::replace(slashed.begin(), slashed.end(), '\\', '/');
  EXPECT_THAT(slashed, HasSubstr(c.text));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GameFolder,
    testing::Values(
        FolderCase{"Intact",
                   [](GameCopy& game) { installEverything(game, readyExecutable()); },
                   "ready",
                   0,
                   0,
                   {},
                   {}},
        FolderCase{"NoLoader",
                   installPluginOnly,
                   "not-installed",
                   1,
                   1,
                   {"\"loaders\": [], \"plugin_installed\": true, \"loader_installed\": false"},
                   {}},
        FolderCase{"LoaderUnderAnotherSystemName",
                   [](GameCopy& game) {
                     installPluginOnly(game);
                     // Another name under which the game loads a library from its own folder. The
                     // path is reported with the capitals it has on disk, and a library that names
                     // no maker still counts as a loader.
                     game.write("VERSION.DLL", libraryFile("1.0.0", ""));
                   },
                   "ready",
                   0,
                   0,
                   {"\"loaders\": [{\"path\": \"GAME/VERSION.DLL\", \"kind\": \"dll-32-bit\", "
                    "\"version\": \"1.0.0\", \"reason\": null, \"system_copy\": false, "
                    "\"loads_plugins\": true}]"},
                   {}},
        FolderCase{"TheSystemsOwnLibraryIsNoLoader",
                   [](GameCopy& game) {
                     installPluginOnly(game);
                     // The file has a loader's name and is a proper 32-bit DLL, yet it is the
                     // system's own library, so system_copy is true and loads_plugins false. The
                     // installation then counts as having no loader, with the same verdict as
                     // NoLoader.
                     game.write("d3d9.dll", libraryFile("10.0.19041", "Microsoft Corporation"));
                   },
                   "not-installed",
                   1,
                   1,
                   {"\"system_copy\": true, \"loads_plugins\": false}], \"plugin_installed\": "
                    "true, \"loader_installed\": false"},
                   {}},
        FolderCase{"NoPlugin",
                   installGameAndLoader,
                   "not-installed",
                   1,
                   1,
                   {"\"plugin_copies\": [], " + kLoaderJson + ", \"plugin_installed\": false"},
                   {}},
        FolderCase{"TwoCopies",
                   [](GameCopy& game) {
                     installEverything(game, readyExecutable());
                     // Two copies that load give a warning but leave the verdict at "ready" and
                     // the exit code at 0. The copies are listed with the one beside the game
                     // first.
                     game.write("Scripts/wardrift.asi", libraryFile("0.0.9"));
                   },
                   "ready",
                   0,
                   1,
                   {"\"plugin_copies\": [{\"path\": \"GAME/wardrift.asi\", \"kind\": "
                    "\"dll-32-bit\", \"version\": \"0.1.0\", \"reason\": null, \"loads\": true}, "
                    "{\"path\": \"GAME/Scripts/wardrift.asi\", \"kind\": \"dll-32-bit\", "
                    "\"version\": \"0.0.9\", \"reason\": null, \"loads\": true}]"},
                   {}},
        FolderCase{"TextFileNamedAsThePlugin",
                   [](GameCopy& game) {
                     installGameAndLoader(game);
                     // The file counts as a copy that does not load, so it is listed with "loads"
                     // false. There are two problems here, where NoPlugin has one: the file itself
                     // is reported as well as the lack of a plug-in that loads.
                     game.write("plugins/wardrift.asi", "not a program\r\n");
                   },
                   "not-installed",
                   1,
                   2,
                   {"\"plugin_copies\": [{\"path\": \"GAME/plugins/wardrift.asi\", \"kind\": "
                    "\"not-a-program\", \"version\": null, \"reason\": null, \"loads\": false}]"},
                   {}},
        FolderCase{"FolderNamedAsThePlugin",
                   [](GameCopy& game) {
                     installGameAndLoader(game);
                     // A folder can be listed as a copy but not read, so it is missing from
                     // files_read although plugin_copies names it.
                     game.makeFolder("wardrift.asi");
                   },
                   "not-installed",
                   1,
                   2,
                   {"\"kind\": \"folder\"",
                    "\"files_read\": [\"GAME/game.exe\", "
                    "\"GAME/data/shopping.dat\", \"GAME/dinput8.dll\"]"},
                   {}},
        FolderCase{"SixtyFourBitLibraryNamedAsThePlugin",
                   [](GameCopy& game) {
                     installGameAndLoader(game);
                     // The file is written with version 0.1.0, yet the report gives null: for a
                     // library that is not 32-bit no version is reported.
                     game.write("wardrift.asi", libraryFile("0.1.0", "", 0x8664));
                   },
                   "not-installed",
                   1,
                   2,
                   {"\"kind\": \"not-32-bit\", \"version\": null, \"reason\": null, \"loads\": "
                    "false"},
                   {}},
        FolderCase{"LauncherLikeProgram",
                   [](GameCopy& game) {
                     // Plug-in, loader and shop file are all in order, so the one problem is the
                     // executable. Not being the game outweighs a complete installation.
                     game.writeExecutable(launcherLike());
                     game.write("data/shopping.dat", kShopFile);
                     game.write("wardrift.asi", libraryFile());
                     game.write("dinput8.dll", libraryFile("2.3.4", "Loader makers"));
                   },
                   "not-the-game",
                   2,
                   1,
                   {"\"build\": \"unknown\", \"signature\": \"0xCCCCCCCC\", \"tick_site_is_call\": "
                    "false, \"tick_hook_installs\": false, \"watched_call\": null"},
                   {}},
        FolderCase{"FolderAtThePathLimit",
                   [](GameCopy& game) {
                     // The longest folder that still leaves room for the shop file's relative
                     // path. Together with the next case, one character longer, this fixes the
                     // limit exactly.
                     game.nestTo(kMaxPathLength - kCatalogueRelativePath.size());
                     installEverything(game, readyExecutable());
                   },
                   "ready",
                   0,
                   0,
                   {},
                   {}},
        FolderCase{"FolderLongerThanThePathLimit",
                   [](GameCopy& game) {
                     // The shop file is on disk, but "found" is false: the report says what the
                     // plug-in can open, not what the folder holds.
                     game.nestTo(kMaxPathLength - kCatalogueRelativePath.size() + 1);
                     installEverything(game, readyExecutable());
                   },
                   "defaults-only",
                   1,
                   1,
                   {"\"path_problem\": \"too-long\", \"found\": false"},
                   {}},
        // The plug-in opens the shop file by the wide path: any folder name works.
        FolderCase{"NonAnsiFolderName",
                   [](GameCopy& game) {
                     // Given as UTF-8 bytes in escapes, so the name does not depend on how the
                     // compiler reads the source file.
                     game.moveInto("\xE3\x82\xB2\xE3\x83\xBC\xE3\x83\xA0");  // a Japanese word
                     installEverything(game, readyExecutable());
                   },
                   "ready",
                   0,
                   0,
                   {"\"path_problem\": null, \"found\": true"},
                   {}},
        // Every copy of Wardrift counts, whatever its name; a loader loads every .asi.
        FolderCase{"SecondDownloadOfThePlugin",
                   [](GameCopy& game) {
                     installGameAndLoader(game);
                     // The name differs from wardrift.asi, so the file is known as Wardrift by its
                     // content. That is why wardriftLibrary() is used here and in the next cases
                     // in place of libraryFile().
                     game.write("wardrift (1).asi", wardriftLibrary());
                   },
                   "ready",
                   0,
                   0,
                   {"\"plugin_copies\": [{\"path\": \"GAME/wardrift (1).asi\", \"kind\": "
                    "\"dll-32-bit\", \"version\": \"0.1.0\", \"reason\": null, \"loads\": true}]"},
                   {}},
        FolderCase{"HiddenExtensionTwice",
                   [](GameCopy& game) {
                     installGameAndLoader(game);
                     game.write("wardrift.asi.asi", wardriftLibrary());
                   },
                   "ready",
                   0,
                   0,
                   {"\"path\": \"GAME/wardrift.asi.asi\", \"kind\": \"dll-32-bit\""},
                   {}},
        FolderCase{"TheSameLibraryUnderAnotherName",
                   [](GameCopy& game) {
                     installEverything(game, readyExecutable());
                     // The name says nothing of Wardrift, yet this is the second copy that would
                     // load, so the warning appears. One of the two is beside the game, and so the
                     // advice can say which to keep.
                     game.write("plugins/Outfits.asi", wardriftLibrary());
                   },
                   "ready",
                   0,
                   1,
                   {"{\"path\": \"GAME/plugins/Outfits.asi\", \"kind\": \"dll-32-bit\", "
                    "\"version\": \"0.1.0\", \"reason\": null, \"loads\": true}"},
                   "  [!!] More than one copy of Wardrift would load, and only one of them acts.\n"
                   "       What to do: Keep the one in the game's folder and delete the others.\n"},
        FolderCase{"AnotherModIsNoCopy",
                   [](GameCopy& game) {
                     installEverything(game, readyExecutable());
                     // Three files that must not be taken for copies: another maker's plug-in, a
                     // text file with Wardrift's name, and a program whose name begins with it.
                     // The list must hold the real plug-in and go straight on to the loaders.
                     game.write("scripts/Camera.asi", libraryFile("1.0.0", "Camera makers"));
                     game.write("Wardrift.txt", "Wardrift 0.1.0\r\n");
                     game.write("wardrift-doctor.exe", launcherLike());
                   },
                   "ready",
                   0,
                   0,
                   {"\"plugin_copies\": [{\"path\": \"GAME/wardrift.asi\", \"kind\": "
                    "\"dll-32-bit\", \"version\": \"0.1.0\", \"reason\": null, \"loads\": true}], "
                    "\"loaders\""},
                   {}},
        FolderCase{"PluginAsADll",
                   [](GameCopy& game) {
                     installGameAndLoader(game);
                     // The library is the right one, but its ending keeps loaders from taking it.
                     // It is listed with "loads" false and the advice is to rename it, not to
                     // download it again.
                     game.write("wardrift.dll", wardriftLibrary());
                   },
                   "not-installed",
                   1,
                   2,
                   {"\"path\": \"GAME/wardrift.dll\", \"kind\": \"dll-32-bit\", \"version\": "
                    "\"0.1.0\", \"reason\": null, \"loads\": false}"},
                   "  [!!] wardrift.dll is Wardrift under a name that plug-in loaders skip: they "
                   "load only names that end in .asi.\n"
                   "       What to do: Rename it to wardrift.asi.\n"},
        FolderCase{"PluginWithATextExtension",
                   [](GameCopy& game) {
                     installGameAndLoader(game);
                     // The advice explains how to show extensions first, because with them hidden
                     // the player would see the name wardrift.asi and find nothing to rename.
                     game.write("scripts/wardrift.asi.txt", wardriftLibrary());
                   },
                   "not-installed",
                   1,
                   2,
                   {"\"loads\": false"},
                   "What to do: In File Explorer, show file name extensions (in its View menu: "
                   "Show, then File name extensions; on Windows 10 the View tab's \"File name "
                   "extensions\" box), then rename scripts/wardrift.asi.txt to wardrift.asi.\n"},
        FolderCase{"PluginAsADllBesideOneThatLoads",
                   [](GameCopy& game) {
                     installEverything(game, readyExecutable());
                     // The same misnamed file as in PluginAsADll, but now a working copy is there.
                     // Renaming it would make a second copy that loads, so the advice changes to
                     // deleting it.
                     game.write("wardrift.dll", wardriftLibrary());
                   },
                   "ready",
                   0,
                   1,
                   {},
                   "What to do: Delete it: another copy of Wardrift already loads.\n"},
        // Loaders under the names downloads and Explorer make.
        FolderCase{"LoaderSavedAsASecondDownload",
                   [](GameCopy& game) {
                     installPluginOnly(game);
                     // Two findings are expected: one for the loader under the wrong name and one
                     // for the lack of a loader that works.
                     game.write("dinput8 (1).dll", libraryFile("2.3.4", "Loader makers"));
                   },
                   "not-installed",
                   1,
                   2,
                   {"\"code\": \"W411\"", "\"code\": \"W403\""},
                   "  [!!] dinput8 (1).dll is a plug-in loader under a name that a download or a "
                   "copy made: Windows loads it only as dinput8.dll.\n"
                   "       What to do: Rename it to dinput8.dll.\n"},
        FolderCase{"LoaderCopiedInExplorer",
                   [](GameCopy& game) {
                     installPluginOnly(game);
                     game.write("dinput8 - Copy.dll", libraryFile("2.3.4", "Loader makers"));
                   },
                   "not-installed",
                   1,
                   2,
                   {"\"code\": \"W411\""},
                   "What to do: Rename it to dinput8.dll.\n"},
        FolderCase{"LoaderBehindAHiddenExtension",
                   [](GameCopy& game) {
                     installPluginOnly(game);
                     // An added extension has a code of its own, W412 instead of W411, since the
                     // advice has to deal with hidden extensions as well.
                     game.write("dinput8.dll.txt", libraryFile("2.3.4", "Loader makers"));
                   },
                   "not-installed",
                   1,
                   2,
                   {"\"code\": \"W412\""},
                   "then rename dinput8.dll.txt to dinput8.dll.\n"},
        FolderCase{"ASecondDownloadBesideTheLoaderIsNoMatter",
                   [](GameCopy& game) {
                     installEverything(game, readyExecutable());
                     // The same misnamed loader is passed over once a working dinput8.dll is
                     // there: no problem is counted, unlike a spare copy of the plug-in, which
                     // gets a warning.
                     game.write("dinput8 (1).dll", libraryFile("2.3.4", "Loader makers"));
                   },
                   "ready",
                   0,
                   0,
                   {},
                   {}},
        // Loaders said as they are.
        FolderCase{
            "SixtyFourBitLoader",
            [](GameCopy& game) {
              installPluginOnly(game);
              // The third argument sets the machine type. The name is right and the file is whole,
              // so the processor is the one reason why it cannot load.
              game.write("dinput8.dll", libraryFile("2.3.4", "Loader makers", 0x8664));
            },
            "not-installed",
            1,
            2,
            {"\"loaders\": [{\"path\": \"GAME/dinput8.dll\", \"kind\": \"not-32-bit\""},
            "  [!!] dinput8.dll is not a 32-bit program (perhaps a 64-bit one), so the game, "
            "a 32-bit program, cannot load it.\n"
            "       What to do: Replace it with the plug-in loader's 32-bit build"},
        FolderCase{"DamagedLoader",
                   [](GameCopy& game) {
                     installPluginOnly(game);
                     // Two bytes are enough to pass for the start of a Windows program but not for
                     // its header, so the kind is "damaged". A file without these two letters
                     // would be "not-a-program", as in TextFileNamedAsThePlugin.
                     game.write("dinput8.dll", std::vector<std::uint8_t>{'M', 'Z'});
                   },
                   "not-installed",
                   1,
                   2,
                   {"\"kind\": \"damaged\""},
                   "  [!!] dinput8.dll is damaged.\n"
                   "       What to do: Download the plug-in loader again and put its 32-bit DLL "
                   "in its place.\n"
                   "       Details: reason truncated: the file ends in its DOS header\n"},
        FolderCase{"ProgramUnderALoadersName",
                   [](GameCopy& game) {
                     installPluginOnly(game);
                     // The kind comes from the file and not from its ending: a program renamed to
                     // winmm.dll is still no DLL.
                     game.write("winmm.dll", launcherLike());
                   },
                   "not-installed",
                   1,
                   2,
                   {"\"kind\": \"not-a-dll\""},
                   "  [!!] winmm.dll is a program, not a plug-in loader.\n"},
        FolderCase{"BrokenLoaderBesideAWorkingOne",
                   [](GameCopy& game) {
                     installEverything(game, readyExecutable());
                     // A broken loader is reported even when another one works, but as a warning:
                     // loader_installed stays true and the verdict "ready".
                     game.write("d3d9.dll", libraryFile("1.0.0", "", 0x8664));
                   },
                   "ready",
                   0,
                   1,
                   {"\"loader_installed\": true"},
                   "  [!!] d3d9.dll is not a 32-bit program"},
        FolderCase{"LoaderInTheScriptsFolder",
                   [](GameCopy& game) {
                     installPluginOnly(game);
                     // The scripts folder is good for plug-ins but not for loaders. The file is
                     // examined and listed like one beside the game, and loads_plugins is what
                     // tells them apart.
                     game.write("scripts/dinput8.dll", libraryFile("2.3.4", "Loader makers"));
                   },
                   "not-installed",
                   1,
                   2,
                   {"\"loaders\": [{\"path\": \"GAME/scripts/dinput8.dll\", \"kind\": "
                    "\"dll-32-bit\", \"version\": \"2.3.4\", \"reason\": null, \"system_copy\": "
                    "false, \"loads_plugins\": false}], \"plugin_installed\": true, "
                    "\"loader_installed\": false"},
                   "  [!!] scripts/dinput8.dll is a plug-in loader, but a loader works only beside "
                   "the game.\n"
                   "       What to do: Move it beside the game, into the folder of the game's "
                   "program.\n"},
        FolderCase{"WesternFolderName",
                   [](GameCopy& game) {
                     // The counterpart of NonAnsiFolderName, with a letter that does have a place
                     // in an ANSI code page. Both must come out the same.
                     game.moveInto("Caf\xC3\xA9");  // é is in the Western ANSI code page
                     installEverything(game, readyExecutable());
                   },
                   "ready",
                   0,
                   0,
                   {},
                   {}}),
    [](const auto& param) { return std::string(param.param.name); });

// One shop file in an otherwise complete copy. A case with no headline must be ready with exit
// code 0, and one with a headline must exit with 1.
struct ShopCase {
  const char* name;
  std::string shopFile;  // empty: none
  // Placed directly behind the "found" key, so it begins with that field's true or false and goes
  // on with the fields after it.
  const char* catalogueJson;
  const char* verdict;
  const char* headline;  // the text's second line, after the verdict's; nullptr: ready
  // Matched as the beginning of the advice, so a case may give the first words and leave out the
  // rest.
  const char* whatToDo;  // in the text; nullptr: no problem
};

void PrintTo(const ShopCase& c, std::ostream* os) {
  *os << c.name;
}

class ShopFile : public testing::TestWithParam<ShopCase> {};

// The first line of the text for each case here in which the plug-in runs but has no clothes to
// draw from. What keeps it from them is in the second line.
constexpr const char* kDefaultsOnly =
    "Defaults only: Wardrift will only ever dress the player in the default outfit.";

TEST_P(ShopFile, IsReadByThePluginsReaderAndSaysInTheFirstLineWhenOnlyDefaultsCanCome) {
  const ShopCase& c = GetParam();
  GameCopy game;
  installEverything(game, readyExecutable());
  // installEverything has put kShopFile there. It is removed first so that the Missing case really
  // has no file.
  std::filesystem::remove(pathFromUtf8(game.folder()) / "data" / "shopping.dat");
  if (!c.shopFile.empty()) game.write("data/shopping.dat", c.shopFile);

  // The headline decides the exit code for both runs, so a case cannot state one that contradicts
  // its texts.
  int exitCode = c.headline == nullptr ? 0 : 1;
  DoctorRun run = game.run({"--json"});
  EXPECT_EQ(run.exitCode, exitCode);
  EXPECT_THAT(run.out, HasSubstr(std::string("\"found\": ") + c.catalogueJson));
  EXPECT_THAT(run.out, HasSubstr(std::string("\"verdict\": \"") + c.verdict +
                                 "\", \"exit_code\": " + std::to_string(exitCode)));

  DoctorRun text = game.run();
  EXPECT_EQ(text.exitCode, exitCode);
  if (c.headline == nullptr) {
    EXPECT_THAT(lineOf(text.out, 0), StartsWith("Ready: "));
  } else {
    EXPECT_EQ(lineOf(text.out, 0), kDefaultsOnly);
    EXPECT_EQ(lineOf(text.out, 1), c.headline);
  }
  if (c.whatToDo == nullptr) {
    // A ready shop file must bring no mark at all, neither a problem nor a warning, even when it
    // has lines that are left out.
    EXPECT_THAT(text.out, testing::Not(HasSubstr("[!!]")));
  } else {
    EXPECT_THAT(text.out, HasSubstr(std::string("What to do: ") + c.whatToDo));
  }
}

// A plain TEST, as it needs no parameter. GoogleTest runs the table under Cases/ShopFile and this
// one under ShopFile, so the two kinds of test do not clash.
TEST(ShopFile, AFolderUnderTheShopFilesNameIsNoShopFileOnAnySystem) {
  GameCopy game;
  installEverything(game, readyExecutable());
  std::filesystem::path shop = pathFromUtf8(game.folder()) / "data" / "shopping.dat";
  std::filesystem::remove(shop);
  // Makes a folder where the file was. Its name exists, so a check for mere existence would call
  // it found.
  std::filesystem::create_directories(shop);
  DoctorRun run = game.run({"--json"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_THAT(run.out, HasSubstr("\"verdict\": \"defaults-only\""));
  EXPECT_THAT(run.out, HasSubstr("\"found\": false"));
}

// A shop file that is there, or something under its name, that the plug-in
// cannot read: said as it is, with no advice to reinstall a file that is
// there.
struct UnreadableShopCase {
  // Unlike ShopCase, the thing under the shop file's name is made by a function, since a folder, a
  // pipe or a file held open cannot be described by its text.
  const char* name;
  // Puts it in place; what it returns is held until the doctor has run.
  std::function<std::shared_ptr<void>(const std::string& path)> make;
  const char* code;
  const char* sentence;  // the report's second line
  bool theFileIsThere;   // then nothing is to be reinstalled
};

void PrintTo(const UnreadableShopCase& c, std::ostream* os) {
  *os << c.name;
}

class UnreadableShopFile : public testing::TestWithParam<UnreadableShopCase> {};

TEST_P(UnreadableShopFile, IsSaidAsItIsWithoutAdviceToReinstall) {
  GameCopy game;
  installEverything(game, readyExecutable());
  // The path goes to the case as UTF-8, the form GameCopy gives out, and each case converts it
  // where it needs a system path.
  std::string path = utf8FromPath(pathFromUtf8(game.folder()) / "data" / "shopping.dat");
  std::filesystem::remove(pathFromUtf8(path));
  // Must stay alive through both runs, because a case may hold a file handle in it. It is declared
  // after game and so released before it, which closes the file before game is destroyed.
  std::shared_ptr<void> held = GetParam().make(path);
  DoctorRun json = game.run({"--json"});
  DoctorRun text = game.run();
  EXPECT_EQ(json.exitCode, 1);
  EXPECT_THAT(json.out, HasSubstr("\"verdict\": \"defaults-only\""));
  EXPECT_THAT(json.out, HasSubstr(std::string("{\"code\": \"") + GetParam().code + "\""));
  EXPECT_EQ(lineOf(text.out, 1), GetParam().sentence);
  if (GetParam().theFileIsThere) {
    EXPECT_THAT(text.out, testing::Not(HasSubstr("reinstall")));
  }
}

// A function instead of a list inside the INSTANTIATE macro, since the cases differ by system and
// #ifdef may not stand among a macro's arguments.
std::vector<UnreadableShopCase> unreadableShopCases() {
  std::vector<UnreadableShopCase> cases = {
      {"AFolder",
       [](const std::string& path) {
         // Needs no handle, so it returns a null pointer, as the pipe and the device below do.
         std::filesystem::create_directories(pathFromUtf8(path));
         return nullptr;
       },
       "W242", "data\\shopping.dat is a folder, not the shop file.", false},
  };
#ifdef _WIN32
  // As a spreadsheet keeps the file it has open: shared with no one.
  cases.push_back({"HeldOpenByAnotherProgram",
                   [](const std::string& path) {
                     // A share mode of 0 makes each further attempt to open the file fail while
                     // the handle is open. CREATE_NEW requires that there is no file yet, which
                     // the test has seen to by removing it.
                     HANDLE held =
                         CreateFileW(pathFromUtf8(path).c_str(), GENERIC_READ | GENERIC_WRITE, 0,
                                     nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
                     // Wraps the handle with CloseHandle as its deleter, so it is closed when the
                     // test lets go of the pointer.
                     return std::shared_ptr<void>(held, CloseHandle);
                   },
                   "W240",
                   "data\\shopping.dat is held open by another program, which keeps Wardrift "
                   "from reading it.",
                   true});
#else
  cases.push_back({"AFifo",
                   [](const std::string& path) {
                     // Opening a pipe for reading waits until someone writes to it. The doctor
                     // must therefore look at the kind of file before it opens it, or this test
                     // would hang.
                     mkfifo(path.c_str(), 0600);
                     return nullptr;
                   },
                   "W243",
                   "data\\shopping.dat is not a regular file (it is a device or a pipe), so "
                   "Wardrift cannot read it.",
                   false});
  cases.push_back({"ADevice",
                   [](const std::string& path) {
                     // The link leads to a device that yields zeros without end, so reading it to
                     // the end would not finish. The check has to follow the link: the target is
                     // what is not a regular file.
                     std::filesystem::create_symlink("/dev/zero", path);
                     return nullptr;
                   },
                   "W243",
                   "data\\shopping.dat is not a regular file (it is a device or a pipe), so "
                   "Wardrift cannot read it.",
                   false});
#endif
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, UnreadableShopFile, testing::ValuesIn(unreadableShopCases()),
                         [](const auto& param) { return std::string(param.param.name); });

// "section prices\nsection Clothes\nshirt, x, shirt, 0\n" in UTF-16, little-endian,
// behind its byte order mark, as Notepad saves "Unicode", or without it, as
// some editors and scripts write it.
std::string utf16Shop(bool byteOrderMark = true) {
  // Plain ASCII throughout, which is what lets the loop below make UTF-16 from it by adding a zero
  // to each character.
  std::string text = "section prices\r\nsection Clothes\r\nshirt, x, shirt, 0\r\n";
  std::string bytes = byteOrderMark ? "\xFF\xFE" : "";
  // The braces build a string of two characters, the letter and a zero: "s" becomes 73 00, low
  // byte first. With parentheses the letter would be taken as a count.
  for (char c : text) bytes += std::string{c, '\0'};
  return bytes;
}

// The cases tell apart the ways in which a shop file gives no clothes: no file, no clothes
// section, an encoding that cannot be read, or clothes for other slots. Near each of them is the
// nearest file that differs in one respect. In the byte order mark cases the text after the last
// escape must not begin with a hexadecimal digit, or the compiler would take it into the escape.
// For UTF-16 text byte_order_mark stays false even where the file has such a mark, as that field
// tells of the UTF-8 one.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShopFile,
    testing::Values(
        ShopCase{"Missing", "",
                 "false, \"byte_order_mark\": false, \"utf16\": false, \"clothes_section\": "
                 "false, \"picks\"",
                 "defaults-only", "data\\shopping.dat is not in the game's folder.",
                 "Restore the game's data folder"},
        ShopCase{"ClothesBeforePrices", "section Clothes\nsection prices\nshirt, x, shirt, 0\n",
                 "true, \"byte_order_mark\": false, \"utf16\": false, \"clothes_section\": "
                 "false, \"picks\"",
                 "defaults-only", "data\\shopping.dat has no clothes section.",
                 "Drag data\\shopping.dat onto wardrift-catalogue.exe to see how Wardrift reads "
                 "it"},
        ShopCase{"ByteOrderMarkHidesThePricesLine",
                 "\xEF\xBB\xBFsection prices\nsection Clothes\nshirt, x, shirt, 0\n",
                 "true, \"byte_order_mark\": true, \"utf16\": false, \"clothes_section\": "
                 "false, \"picks\"",
                 "defaults-only",
                 "data\\shopping.dat begins with a byte order mark, which hides its first line "
                 "from Wardrift.",
                 "Save the file again without it (in Notepad: Save As, Encoding ANSI), then drag "
                 "data\\shopping.dat onto wardrift-catalogue.exe to check it"},
        ShopCase{"Utf16Text", utf16Shop(),
                 "true, \"byte_order_mark\": false, \"utf16\": true, \"clothes_section\": "
                 "false, \"picks\"",
                 "defaults-only",
                 "data\\shopping.dat is UTF-16 text, two bytes to a character, which Wardrift "
                 "cannot read.",
                 "Save it again as plain text (in Notepad: Save As, Encoding ANSI), then drag "
                 "data\\shopping.dat onto wardrift-catalogue.exe to check it"},
        ShopCase{"Utf16TextWithoutByteOrderMark", utf16Shop(false),
                 "true, \"byte_order_mark\": false, \"utf16\": true, \"clothes_section\": "
                 "false, \"picks\"",
                 "defaults-only",
                 "data\\shopping.dat is UTF-16 text, two bytes to a character, which Wardrift "
                 "cannot read.",
                 "Save it again as plain text"},
        ShopCase{
            "ByteOrderMarkBeforeACommentHidesNothing",
            "\xEF\xBB\xBF# prices first\nsection prices\nsection Clothes\nshirt, x, shirt, 0\n",
            "true, \"byte_order_mark\": true, \"utf16\": false, \"clothes_section\": "
            "true, \"picks\"",
            "ready", nullptr, nullptr},
        ShopCase{"NothingForTheShuffledSlots", "section prices\nsection clothes\na,x,a,5\n",
                 "true, \"byte_order_mark\": false, \"utf16\": false, \"clothes_section\": "
                 "true, \"picks\": {\"0\": 0, \"2\": 0, \"3\": 0, \"13\": 0, \"14\": 0, "
                 "\"15\": 0, \"16\": 0, \"17\": 0}, \"not_taken\": 0",
                 "defaults-only",
                 "data\\shopping.dat has no clothes for the slots Wardrift dresses.",
                 "Drag data\\shopping.dat onto wardrift-catalogue.exe to see why each clothes "
                 "line is left out"},
        ShopCase{"EveryShuffledSlotCounted",
                 "section prices\nsection clothes\n"
                 "a,x,a,0\nb,x,b,2\nc,x,c,3\nd,x,d,13\ne,x,e,14\nf,x,f,15\ng,x,g,16\nh,x,h,17\n"
                 "h,x,h,17\ni,x,i,-1\n",
                 "true, \"byte_order_mark\": false, \"utf16\": false, \"clothes_section\": true, "
                 "\"picks\": {\"0\": 1, \"2\": 1, \"3\": 1, \"13\": 1, \"14\": 1, \"15\": 1, "
                 "\"16\": 1, \"17\": 2}, \"not_taken\": 1",
                 "ready", nullptr, nullptr}),
    [](const auto& param) { return std::string(param.param.name); });

// Slots 0, 2 and 3 are shown with a name and the others by number. The counts are those of
// kShopFile, and its two lines not taken appear under the [..] mark, which is a note and not a
// problem.
TEST(ShopFile, NamesTheSlotsByTheirDefaultPartsAndCountsTheirClothes) {
  GameCopy game;
  installEverything(game, readyExecutable());
  DoctorRun run = game.run();
  EXPECT_THAT(run.out, HasSubstr("  [ok] data\\shopping.dat has clothes for Wardrift to draw. The "
                                 "doctor counts every item as available; the game itself may "
                                 "hold some back.\n"
                                 "       Details: clothes_per_slot torso (0): 2, legs (2): 1, feet "
                                 "(3): 0, 13: 0, 14: 0, 15: 0, 16: 0, 17: 1\n"
                                 "  [..] Clothes lines of data\\shopping.dat that Wardrift leaves "
                                 "out: 2.\n"));
}

TEST(ShopFile, ForAPathTooLongSaysHowLongItIs) {
  GameCopy game;
  // The advice states the limit as 242, so the folder is made 242 + 5 = 247 characters long. The
  // length counts the final backslash, as the message says.
  std::size_t folderLength = kMaxPathLength - kCatalogueRelativePath.size() + 5;
  game.nestTo(folderLength);
  installEverything(game, readyExecutable());
  DoctorRun run = game.run();
  EXPECT_EQ(lineOf(run.out, 0), kDefaultsOnly);
  EXPECT_EQ(lineOf(run.out, 1),
            "The game's folder path is too long for Wardrift to open data\\shopping.dat.");
  EXPECT_THAT(run.out, HasSubstr("What to do: Move the game to a folder whose path, with its "
                                 "final backslash, has at most 242 characters (it has " +
                                 std::to_string(folderLength) + " now).\n"));
}

// Deeper than Windows' plain paths go: the game, its plug-in and loader are
// all read, given as the executable or as the folder; only the plug-in's own
// path limit leaves the shop file unread.
TEST(Doctor, ExaminesAGameInAFolderLongerThanWindowsPlainPathsAllow) {
  GameCopy game;
  // Beyond the 260 characters of Windows' plain paths and also beyond the plug-in's 242, so both
  // limits are passed in one test.
  game.nestTo(290);
  installEverything(game, readyExecutable());
  // The executable and its folder must lead to the same report. The second one makes the doctor
  // find game.exe itself.
  for (const std::string& given : {game.executable(), game.folder()}) {
    DoctorRun run = game.runWith({"--json", given});
    // Prints the length of the given path, which tells a failure with the executable from one with
    // the folder.
    EXPECT_EQ(run.exitCode, 1) << given.size();
    std::string report = game.withoutFolder(run.out);
    EXPECT_THAT(report, HasSubstr("\"verdict\": \"defaults-only\", \"exit_code\": 1, "
                                  "\"executable\": \"GAME/game.exe\", \"build\": \"1001\""));
    EXPECT_THAT(report, HasSubstr("\"path_problem\": \"too-long\""));
    EXPECT_THAT(report, HasSubstr("\"plugin_copies\": [{\"path\": \"GAME/wardrift.asi\", "
                                  "\"kind\": \"dll-32-bit\", \"version\": \"0.1.0\""));
    EXPECT_THAT(report, HasSubstr("\"loaders\": [{\"path\": \"GAME/dinput8.dll\", \"kind\": "
                                  "\"dll-32-bit\", \"version\": \"2.3.4\""));
    // The shop file is missing from the list, although it was installed: the path is too long for
    // the plug-in, and so the doctor does not read it.
    EXPECT_THAT(report, HasSubstr("\"files_read\": [\"GAME/game.exe\", \"GAME/wardrift.asi\", "
                                  "\"GAME/dinput8.dll\"]"));
  }
}

TEST(Doctor, FindsTheShopFileAndThePluginWhateverTheCaseOfTheirNames) {
  GameCopy game;
  game.writeExecutable(readyExecutable().bytes());
  // Folders and files are written with other capitals than the doctor uses. Windows ignores the
  // difference by itself. On a file system that heeds case the doctor has to look the names up.
  game.write("Data/Shopping.DAT", kShopFile);
  game.write("Scripts/WarDrift.ASI", libraryFile());
  game.write("DInput8.DLL", libraryFile("2.3.4", "Loader makers"));

  DoctorRun run = game.run({"--json"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_THAT(run.out, HasSubstr("\"found\": true, \"byte_order_mark\": false, "
                                 "\"utf16\": false, \"clothes_section\": true"));
  EXPECT_THAT(run.out, HasSubstr("\"plugin_installed\": true, \"loader_installed\": true"));
}

// The start of the text report as the player reads it: the verdict, then the sentence of what
// stops Wardrift, if anything does.
struct HeadlineCase {
  const char* name;
  std::function<void(GameCopy&)> make;
  const char* verdict;  // the first line
  const char* stop;     // the second, the sentence of what stops Wardrift; nullptr: none
};

void PrintTo(const HeadlineCase& c, std::ostream* os) {
  *os << c.name;
}

class Headline : public testing::TestWithParam<HeadlineCase> {};

TEST_P(Headline, StatesTheVerdictAndWhatStopsWardriftInThePlayersWords) {
  GameCopy game;
  GetParam().make(game);
  DoctorRun run = game.run();
  EXPECT_EQ(lineOf(run.out, 0), GetParam().verdict);
  // Index of the line that must be blank: 1 when the verdict stands alone, 2 when a sentence
  // follows it. This also shows that there is one such sentence at most, however many things are
  // wrong.
  std::size_t blank = 1;
  if (GetParam().stop != nullptr) {
    EXPECT_EQ(lineOf(run.out, blank++), GetParam().stop);
  }
  EXPECT_EQ(lineOf(run.out, blank), "");
}

// Spoils one thing in an executable that is otherwise ready. GameExecutable's cases start from one
// without the watched call instead, so a shape that is enough here may need that call added there.
void installShaped(GameCopy& game, const std::function<void(HostExecutable&)>& shape) {
  HostExecutable exe = readyExecutable();
  shape(exe);
  installEverything(game, exe);
}

// The plain form of the ready verdict. With a warning the sentence goes on, so this constant does
// not fit that case.
constexpr const char* kReady = "Ready: Wardrift will work in this copy of the game.";
constexpr const char* kNotInstalled = "Not installed: the game will not load Wardrift.";

INSTANTIATE_TEST_SUITE_P(
    Cases, Headline,
    testing::Values(
        HeadlineCase{"Ready", [](GameCopy& game) { installEverything(game, readyExecutable()); },
                     kReady, nullptr},
        HeadlineCase{"ReadyWithAWarning",
                     [](GameCopy& game) {
                       installEverything(game, readyExecutable());
                       // The second copy would load too, which is a warning. It changes the first
                       // line but adds no second one, since nothing stops Wardrift.
                       game.write("plugins/wardrift.asi", libraryFile());
                     },
                     "Ready: Wardrift will work in this copy of the game, but see the warnings "
                     "below.",
                     nullptr},
        HeadlineCase{"NoPluginNoLoader",
                     [](GameCopy& game) { game.writeExecutable(readyExecutable().bytes()); },
                     kNotInstalled,
                     "wardrift.asi is not in the game's folder, nor in its scripts or plugins "
                     "folder."},
        HeadlineCase{"PluginNotLoadable",
                     [](GameCopy& game) {
                       installEverything(game, readyExecutable());
                       // Overwrites the working plug-in. The sentence differs from that for a
                       // missing one, as there is a file, but not one the game can load.
                       game.write("wardrift.asi", "not a program\n");
                     },
                     kNotInstalled, "There is no copy of Wardrift that the game can load."},
        HeadlineCase{"NoLoader", installPluginOnly, kNotInstalled,
                     "There is no plug-in loader beside the game, so nothing will load "
                     "wardrift.asi."},
        HeadlineCase{"UnknownBuild",
                     [](GameCopy& game) {
                       // An unknown signature is the single fault here: the tick site and the
                       // watched call are still in place.
                       installShaped(game, [](HostExecutable& exe) { exe.putSignature(1); });
                     },
                     "Will not work: Wardrift cannot hook into this copy of the game.",
                     "This build of the game is not one that Wardrift knows, so Wardrift cannot "
                     "hook into it."},
        HeadlineCase{"TickSiteNotACall",
                     [](GameCopy& game) { installShaped(game, noCallAtTheTickSite); },
                     "Will not work: Wardrift cannot hook into this copy of the game.",
                     "The game's program has been changed where Wardrift hooks into the game's "
                     "frames."},
        HeadlineCase{"NoWatchedCall",
                     [](GameCopy& game) { installEverything(game, HostExecutable()); },
                     "Will not work: Wardrift never starts a new outfit in this copy of the game.",
                     "The moment Wardrift waits for is not in the game's code, so no new outfit "
                     "ever comes."},
        HeadlineCase{"Launcher", [](GameCopy& game) { game.writeExecutable(launcherLike()); },
                     "Not the game: this is another program.",
                     "game.exe is not the game: the game's code is not in it."}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(Doctor, AsksToKeepAnyOneCopyWhenNoneIsBesideTheGame) {
  GameCopy game;
  installGameAndLoader(game);
  // Neither copy is beside the game, so the advice cannot point to a better one and says to keep
  // one of them. Compare TheSameLibraryUnderAnotherName, where it names the copy in the game's
  // folder.
  game.write("scripts/wardrift.asi", libraryFile());
  game.write("plugins/wardrift.asi", libraryFile());
  DoctorRun run = game.run();
  EXPECT_THAT(run.out, HasSubstr("  [!!] More than one copy of Wardrift would load, and only one "
                                 "of them acts.\n"
                                 "       What to do: Keep one of them and delete the others.\n"
                                 "       Details: copies_that_load 2\n"));
}

// Input on which no report is possible. The exit code is 2 as with "not-the-game", but that
// verdict comes with a full report, and here the text mode prints one line on standard error.
struct BadInputCase {
  const char* name;
  // An empty function means that nothing is written, which is not the same as a function that
  // returns no bytes: the latter makes an empty file.
  std::function<std::vector<std::uint8_t>()> file;  // nullptr: no file at all
  const char* reason;                               // the end of the error line
  const char* code;
  const char* details;  // the end of the JSON: the end of the finding's details
};

void PrintTo(const BadInputCase& c, std::ostream* os) {
  *os << c.name;
}

class BadInput : public testing::TestWithParam<BadInputCase> {};

// Both modes must say the same thing. Standard error is the same in each, and the JSON repeats the
// sentence as its "error" with a finding that carries the code.
TEST_P(BadInput, GetsOneLineOnStandardErrorExitCode2AndForJsonTheSameAsAnObject) {
  GameCopy game;
  if (GetParam().file) game.writeExecutable(GetParam().file());

  DoctorRun text = game.run();
  EXPECT_EQ(text.exitCode, 2);
  EXPECT_EQ(text.out, "");
  EXPECT_THAT(text.err, StartsWith("wardrift-doctor: "));
  // The first newline must be the last character, so the message is one whole line and no more.
  EXPECT_EQ(text.err.find('\n'), text.err.size() - 1) << text.err;
  EXPECT_THAT(game.withoutFolder(text.err),
              testing::EndsWith(GetParam().reason + std::string("\n")));

  // Something to paste into a bug report, also here.
  DoctorRun json = game.run({"--json"});
  EXPECT_EQ(json.exitCode, 2);
  EXPECT_EQ(json.err, text.err);
  // Takes the sentence out of the line: the program's name in front and the newline at the end
  // belong to standard error and are not in the JSON.
  std::string reason = text.err.substr(std::string("wardrift-doctor: ").size());
  reason.pop_back();
  std::string escaped;
  // JSON writes a backslash as two, and Windows paths are full of them. Other characters are
  // passed through, so a sentence with quotation marks in it would need more than this.
  for (char c : reason) escaped += c == '\\' ? std::string("\\\\") : std::string(1, c);
  EXPECT_THAT(json.out, StartsWith("{\"doctor_version\": \"" + std::string(kWardriftVersion) +
                                   "\", \"verdict\": \"error\", \"exit_code\": 2, \"error\": \"" +
                                   escaped + "\", \"findings\": [{\"code\": \"" + GetParam().code +
                                   "\", \"severity\": \"problem\""));
  // The added end closes the finding, the findings and the whole object, so the details must be
  // the last member of the one finding.
  EXPECT_THAT(game.withoutFolder(json.out),
              testing::EndsWith(GetParam().details + std::string("}]}\n")));
}

std::vector<std::uint8_t> randomBytes() {
  // A fixed seed, and a generator whose output the C++ standard lays down, give the same bytes on
  // each system and run. The case needs them not to begin with MZ, so another seed would have to
  // be checked for that.
  std::mt19937 engine(5);
  std::vector<std::uint8_t> bytes(4096);
  for (auto& b : bytes) b = static_cast<std::uint8_t>(engine());
  return bytes;
}

// The start of a desktop shortcut as Windows writes it: its header's size and
// class ID, then link flags and the rest.
std::vector<std::uint8_t> shortcut() {
  constexpr std::uint8_t kStart[] = {0x4C, 0,    0, 0, 0x01, 0x14, 0x02, 0, 0,    0,    0,
                                     0,    0xC0, 0, 0, 0,    0,    0,    0, 0x46, 0x9B, 0};
  // The bytes after the start stay zero. The file is written as game.exe, so the doctor has to
  // know it for a shortcut by how it begins, not by its name.
  std::vector<std::uint8_t> bytes(0x200, 0);
  std::copy(std::begin(kStart), std::end(kStart), bytes.begin());
  return bytes;
}

// Turns text into a file's bytes through the constructor that takes two iterators. No zero is
// added at the end.
std::vector<std::uint8_t> textOf(std::string_view text) {
  return {text.begin(), text.end()};
}

// Begins with a space because the path comes before it. Both kinds of shortcut, the binary one and
// the text one, get this same sentence.
constexpr const char* kShortcutReason =
    " is a shortcut, not the game's program: drag the game's program itself (from the game's "
    "folder), or the game's folder, onto wardrift-doctor.exe";

INSTANTIATE_TEST_SUITE_P(
    Cases, BadInput,
    testing::Values(
        BadInputCase{"NoSuchFile", nullptr, "no such file or folder: GAME/game.exe", "W902",
                     "\"details\": {}"},
        BadInputCase{"EmptyFile", [] { return std::vector<std::uint8_t>{}; },
                     "GAME/game.exe is not a Windows program", "W906",
                     "\"details\": {\"reason\": \"not a Windows executable: no MZ header\"}"},
        BadInputCase{"RandomBytes", randomBytes, "GAME/game.exe is not a Windows program", "W906",
                     "\"details\": {\"reason\": \"not a Windows executable: no MZ header\"}"},
        BadInputCase{"TruncatedExecutable",
                     [] {
                       std::vector<std::uint8_t> bytes = HostExecutable().bytes();
                       // Drops a single byte from the end. The headers are whole and still promise
                       // the full data, so the file counts as a damaged program (W907) and not as
                       // something that is no program at all (W906).
                       bytes.resize(bytes.size() - 1);
                       return bytes;
                     },
                     "GAME/game.exe is a damaged Windows program", "W907",
                     "has raw data outside the file\"}"},
        BadInputCase{"DesktopShortcut", shortcut, kShortcutReason, "W905", "\"details\": {}"},
        BadInputCase{"InternetShortcut",
                     [] { return textOf("[InternetShortcut]\r\nURL=steam://rungameid/1\r\n"); },
                     kShortcutReason, "W905", "\"details\": {}"}),
    [](const auto& param) { return std::string(param.param.name); });

#ifdef _WIN32
// Windows alone, as it rests on the share mode: with 0 the doctor cannot open the file. For the
// game's program this ends the run with exit code 2, while a shop file held open still gives a
// report.
TEST(BadInput, AGameHeldOpenByAnotherProgramIsSaidSo) {
  GameCopy game;
  game.writeExecutable(readyExecutable().bytes());
  HANDLE held = CreateFileW(pathFromUtf8(game.executable()).c_str(), GENERIC_READ, 0, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  // Stops the test if the file could not be held, since the run below would then examine an
  // ordinary, readable game.
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  DoctorRun run = game.run();
  // Closed before the checks, so the file is free again however they turn out.
  CloseHandle(held);
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(game.withoutFolder(run.err),
            "wardrift-doctor: GAME/game.exe is held open by another program: close it, then try "
            "again\n");
}
#endif

// A change to the ready executable's blueprint. The game's code is still in it, so the header
// alone must make the doctor say that it is another program.
struct OtherProgramCase {
  const char* name;
  std::function<void(testing_support::PeBlueprint&)> shape;
  // Compared with the whole rest of the details line, so it must be complete, unlike the partial
  // texts in other tables.
  const char* why;  // the row's details
};

void PrintTo(const OtherProgramCase& c, std::ostream* os) {
  *os << c.name;
}

class OtherProgram : public testing::TestWithParam<OtherProgramCase> {};

// A launcher or a settings tool beside the game: whatever kind of Windows
// program it is, one rule, "not the game", and a report saying why.
TEST_P(OtherProgram, IsNotTheGameWithAReport) {
  testing_support::PeBlueprint blueprint = readyExecutable().blueprint();
  GetParam().shape(blueprint);
  GameCopy game;
  // Installs the complete copy and then overwrites its executable, so the wrong program is the one
  // thing that differs from a ready copy.
  installEverything(game, readyExecutable());
  game.writeExecutable(testing_support::writePe(blueprint));

  DoctorRun json = game.run({"--json"});
  EXPECT_EQ(json.exitCode, 2);
  EXPECT_EQ(json.err, "");
  EXPECT_THAT(json.out, HasSubstr("\"verdict\": \"not-the-game\", \"exit_code\": 2, "));
  // The signature is reported as zero and both code sites as missing, although the blueprint has
  // them: nothing at the game's addresses counts in a program of another kind.
  EXPECT_THAT(json.out, HasSubstr("\"build\": \"unknown\", \"signature\": \"0x00000000\", "
                                  "\"tick_site_is_call\": false, \"tick_hook_installs\": false, "
                                  "\"watched_call\": null"));

  DoctorRun text = game.run();
  EXPECT_EQ(text.exitCode, 2);
  EXPECT_EQ(lineOf(text.out, 0), "Not the game: this is another program.");
  EXPECT_EQ(lineOf(text.out, 1), "game.exe is another program, not the game.");
  EXPECT_EQ(lineOf(text.out, 3), "  [!!] game.exe is another program, not the game.");
  EXPECT_EQ(lineOf(text.out, 4),
            "       What to do: Drag the game's own program, or the game's folder, onto "
            "wardrift-doctor.exe.");
  EXPECT_EQ(lineOf(text.out, 5), std::string("       Details: why ") + GetParam().why);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OtherProgram,
    testing::Values(OtherProgramCase{"SixtyFourBit",
                                     [](auto& blueprint) {
                                       // Machine and magic are changed together, because the
                                       // header of a 64-bit program differs in both. Changing one
                                       // of them would make a file that contradicts itself.
                                       blueprint.machine = 0x8664;
                                       blueprint.magic = 0x20B;
                                     },
                                     "a program for another processor, or a 64-bit one (machine "
                                     "0x8664): the game is a 32-bit x86 program (0x14C)"},
                    OtherProgramCase{"AtAnotherImageBase",
                                     [](auto& blueprint) { blueprint.imageBase = 0x10000000; },
                                     "a program made to load at 0x10000000, where the game loads "
                                     "at 0x00400000"}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace wardrift::doctor
