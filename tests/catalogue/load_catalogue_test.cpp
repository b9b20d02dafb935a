/*
 * Runs readCatalogue on text held in memory, with a substitute host whose item table decides which
 * names may be taken, and loadCatalogue on files in a GameFolder. The reading rules are table
 * rows: readText feeds a row's text to the reader, and the lists it fills are compared with the
 * expected ones. Further tests watch the order of key hashing, the limits of the item table and
 * the events sent to an observer. The loadCatalogue tests cover a present file, a missing one and
 * a folder that is too long, and check that the file is closed again.
 */
#include "catalogue/load_catalogue.h"

#include <gtest/gtest.h>

#include <string>

#include "support/catalogue_builder.h"
#include "support/game_folder.h"

namespace wardrift {
namespace {

using testing_support::CatalogueLists;
using testing_support::catalogueOf;
using testing_support::catalogueWith;
using testing_support::listsOf;

// An item table with four flagged items, one unflagged, and one listed twice:
// unflagged first, flagged second.
SubstituteHost hostWithItems() {
  SubstituteHost host;
  host.addItem("shirt", 1);
  host.addItem("jeans", 1);
  host.addItem("boots", 1);
  // A flag of 200 counts as much as 1: an entry naming this item is expected in the catalogue.
  host.addItem("\xE9t\xE9", 200);
  host.addItem("hidden", 0);
  // The first row with a key decides: the flag 0 here hides the flag 1 of the row below, so an
  // entry for "twice" is not taken.
  host.addItem("twice", 0);
  host.addItem("twice", 1);
  host.addItem("irt", 1);  // only a line cut inside "shirt" yields it
  // This name and the next show that # is an ordinary byte inside a field: if a comment started
  // there, the line would have too few fields and give nothing.
  host.addItem("sh#irt", 1);
  host.addItem("shirt#", 1);
  return host;
}

CatalogueLists readText(const std::string& text, SubstituteHost& host) {
  MemoryByteSource source({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
  ClothesCatalogue catalogue;
  // EXPECT, not ASSERT: a fatal assertion can stand only in a function that returns void.
  EXPECT_EQ(readCatalogue(source, catalogue, host), CatalogueRead::kRead);
  return listsOf(catalogue);
}

// A text and the lists it must yield; {} as `expected` means that no entry is taken.
struct ReaderCase {
  const char* name;
  std::string text;
  CatalogueLists expected;
};

// Shows a failing row by its name; GoogleTest would otherwise print the raw bytes of the struct.
void PrintTo(const ReaderCase& c, std::ostream* os) {
  *os << c.name;
}

class ReaderRules : public testing::TestWithParam<ReaderCase> {};

// Each row gets its own host, so nothing recorded or changed in one row reaches another.
TEST_P(ReaderRules, TakesExactlyTheFlaggedEntriesOfTheClothesSection) {
  SubstituteHost host = hostWithItems();
  EXPECT_EQ(readText(GetParam().text, host), GetParam().expected);
}

const std::string kOpen = "section prices\nsection Clothes\n";

// Two steps open the section: a `section prices` line, then a later `section clothes` line; the
// names ignore case, the keyword does not. Only the first name on a line is looked at. `end`
// counts only once the section is open, and it then stops the whole reading; another section line
// does not close it. A byte order mark sticks to the first token, which is then no longer
// `section`: prices is never seen, and the clothes line that follows opens nothing.
INSTANTIATE_TEST_SUITE_P(
    Sections, ReaderRules,
    testing::Values(
        ReaderCase{"EmptyFile", "", {}},
        ReaderCase{"BlankAndCommentLinesOnly", "\n  \t,\n# section prices\n#x\n", {}},
        ReaderCase{"EntriesNeedPricesThenClothes",
                   "shirt a torso 0\n" + kOpen + "shirt a torso 0\n",
                   catalogueOf({{0, "shirt", "torso"}})},
        ReaderCase{"ClothesBeforePricesHasNoEffect",
                   "section Clothes\nsection prices\nshirt a torso 0\n",
                   {}},
        ReaderCase{"ClothesAfterALaterPricesCounts",
                   "section Clothes\nsection prices\nsection clothes\nshirt a torso 0\n",
                   catalogueOf({{0, "shirt", "torso"}})},
        ReaderCase{"SectionNamesIgnoreCase", "section PRICES\nsection cLOTHES\njeans a legs 2\n",
                   catalogueOf({{2, "jeans", "legs"}})},
        ReaderCase{"SectionKeywordIsCaseSensitive",
                   "Section prices\nsection prices\nSECTION clothes\njeans a legs 2\n",
                   {}},
        ReaderCase{"SectionWithoutNameDoesNothing", "section\nsection prices\nsection\n", {}},
        ReaderCase{"CommaAfterSectionWorksLikeASpace",
                   "section,prices\nsection,,Clothes\nshirt a torso 0\n",
                   catalogueOf({{0, "shirt", "torso"}})},
        ReaderCase{"PricesThenClothesOnOneLineOnlySetsPrices",
                   "section prices Clothes\nshirt a torso 0\n",
                   {}},
        ReaderCase{"EndStopsTheReading",
                   kOpen + "shirt a torso 0\nend\njeans a legs 2\nsection prices\n",
                   catalogueOf({{0, "shirt", "torso"}})},
        ReaderCase{"EndBeforeTheClothesSectionIsIgnored",
                   "end\nsection prices\nend\nsection Clothes\nshirt a torso 0\n",
                   catalogueOf({{0, "shirt", "torso"}})},
        ReaderCase{"EndWithACapitalIsAnEntryLineWithTooFewFields",
                   kOpen + "End\nEND\nshirt a torso 0\n", catalogueOf({{0, "shirt", "torso"}})},
        ReaderCase{
            "EndWithMoreTokensStillEnds", kOpen + "end of clothes here\nshirt a torso 0\n", {}},
        ReaderCase{"OtherSectionInsideClothesKeepsReading",
                   kOpen + "section weapons\nshirt a torso 0\nsection prices\njeans a legs 2\n",
                   catalogueOf({{0, "shirt", "torso"}, {2, "jeans", "legs"}})},
        ReaderCase{"HashCommentMarkOnlyOnTheFirstByte",
                   kOpen + "#shirt a torso 0\nshirt #a torso# 0\n",
                   catalogueOf({{0, "shirt", "torso#"}})},
        ReaderCase{"HashInsideOrEndingTheFirstFieldIsAnOrdinaryByte",
                   kOpen + "sh#irt a torso 0\nshirt# a torso 2\n",
                   catalogueOf({{0, "sh#irt", "torso"}, {2, "shirt#", "torso"}})},
        // Only space, tab, comma, CR and LF separate fields.
        ReaderCase{"OtherPunctuationSeparatesNothing",
                   kOpen + "shirt;a;torso;0\nshirt.a.torso.0\nshirt/a/torso/0\nshirt|a|torso|0\n"
                           "shirt a t;o.r/s|o 0\n",
                   catalogueOf({{0, "shirt", "t;o.r/s|o"}})},
        ReaderCase{"ByteOrderMarkHidesAFirstSectionLine",
                   "\xEF\xBB\xBFsection prices\nsection Clothes\nshirt a torso 0\n",
                   {}},
        ReaderCase{"CrLfFile", "section prices\r\nsection Clothes\r\nshirt a torso 0\r\nend\r\n",
                   catalogueOf({{0, "shirt", "torso"}})}),
    [](const auto& param) { return std::string(param.param.name); });

// The fields are item, one that is ignored, part and slot. A run of commas is one separator:
// `shirt,,torso,5` has three fields and is dropped, `shirt,,a,torso,6` has four. Slots 0 to 17 are
// taken; 4294967296 is 2^32, which would become slot 0 if it wrapped at 32 bits, and must be
// refused. A lone CR separates fields but not lines, so the joined line has eight fields and its
// first four count. The length 23 keeps the text behind the zero byte in the string.
INSTANTIATE_TEST_SUITE_P(
    Entries, ReaderRules,
    testing::Values(
        ReaderCase{"FewerThanFourFieldsAreIgnored", kOpen + "shirt a torso\nshirt\n", {}},
        ReaderCase{"FieldsAfterTheFourthAreIgnored", kOpen + "shirt a torso 3 9 extra\n",
                   catalogueOf({{3, "shirt", "torso"}})},
        ReaderCase{"EmptyFieldBetweenCommasMovesTheRestUp",
                   kOpen + "shirt,,torso,5\nshirt,,a,torso,6\n",
                   catalogueOf({{6, "shirt", "torso"}})},
        ReaderCase{"ALineWrittenThreeTimesGivesThreeEntries",
                   kOpen + "boots a feet 3\nboots a feet 3\nboots a feet 3\n",
                   catalogueOf({{3, "boots", "feet"}, {3, "boots", "feet"}, {3, "boots", "feet"}})},
        ReaderCase{"SlotLimits",
                   kOpen + "shirt a s0 0\nshirt a s17 17\nshirt a x 18\nshirt a y -1\n"
                           "shirt a z 4294967296\n",
                   catalogueOf({{0, "shirt", "s0"}, {17, "shirt", "s17"}})},
        ReaderCase{"SlotWordGivesZeroAndFractionIsCut", kOpen + "shirt a w head\nshirt a f 2.5\n",
                   catalogueOf({{0, "shirt", "w"}, {2, "shirt", "f"}})},
        ReaderCase{"UnflaggedAndUnlistedItemsAreNotTaken",
                   kOpen + "hidden a p 1\nunknown a p 1\ntwice a p 1\n\xE9t\xE9 a p 1\n",
                   catalogueOf({{1, "\xE9t\xE9", "p"}})},
        ReaderCase{"NamesKeepTheirCase", kOpen + "SHIRT a torso 0\nShirt a Torso 0\n", {}},
        ReaderCase{"ALoneCrJoinsTwoEntriesIntoOne", kOpen + "shirt a torso 0\rjeans a legs 2\n",
                   catalogueOf({{0, "shirt", "torso"}})},
        ReaderCase{"CtrlZEndsTheFileInsideALine", kOpen + "shirt a torso 1\x1Ajeans a legs 2\n",
                   catalogueOf({{1, "shirt", "torso"}})},
        ReaderCase{"NulEndsThePieceText",
                   kOpen + std::string("shirt a torso 4\0 jeans\n", 23) + "jeans a\0 legs 2\n",
                   catalogueOf({{4, "shirt", "torso"}})}),
    [](const auto& param) { return std::string(param.param.name); });

// The pieces of a long line are classified each on its own.
INSTANTIATE_TEST_SUITE_P(
    LongLines, ReaderRules,
    testing::Values(
        ReaderCase{"ALineOf510BytesIsOneEntry",
                   kOpen + "shirt a torso 5 " + std::string(510 - 16, 'x') + "\njeans a legs 2\n",
                   catalogueOf({{5, "shirt", "torso"}, {2, "jeans", "legs"}})},
        ReaderCase{"TheCutPieceOfA600ByteLineIsAnEntryOfItsOwn",
                   kOpen + "shirt a torso 5" + std::string(511 - 15, ' ') + "jeans a legs 2\n",
                   catalogueOf({{5, "shirt", "torso"}, {2, "jeans", "legs"}})},
        ReaderCase{"TheCutPieceEndsTheSectionWhenItSaysEnd",
                   kOpen + "shirt a torso 5" + std::string(511 - 15, ' ') + "end\njeans a legs 2\n",
                   catalogueOf({{5, "shirt", "torso"}})},
        ReaderCase{"ATokenAcrossTheCutBecomesTwo",
                   kOpen + std::string(509, ' ') + "shirt a torso 7\n",
                   catalogueOf({{7, "irt", "torso"}})}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(ReaderRules, HashesTheItemOfEveryFourFieldLineBeforeTestingItsSlot) {
  SubstituteHost host = hostWithItems();
  readText(kOpen + "shirt a torso 99\nshirt a torso\nhidden a p 1\nshirt a torso 0\n", host);
  // Line by line: slot 99 costs the item's key and is then refused; three fields cost nothing;
  // "hidden" is hashed and found unflagged, so its part is not hashed; the last line is taken and
  // hashes both names.
  std::vector<HostCall> expected{
      SubstituteHost::hashKeyCall("shirt"), SubstituteHost::hashKeyCall("hidden"),
      SubstituteHost::hashKeyCall("shirt"), SubstituteHost::hashKeyCall("torso")};
  EXPECT_EQ(host.calls, expected);
}

TEST(ReaderRules, FollowsTheItemCountAsTheTableStandsWhenRead) {
  SubstituteHost host = hostWithItems();
  // The keys and flags stay in the table; only the count hides them.
  host.itemCount = 0;
  EXPECT_EQ(readText(kOpen + "shirt a torso 0\n", host), CatalogueLists{});
  host.itemCount = 0x80000000u;  // top bit set: a large count, the scan stops at 560
  // 559 is the last index of the 560 rows scanned, so a limit one too low would miss the cape. A
  // count taken as signed would be negative and find nothing.
  host.itemKeys[559] = SubstituteHost::keyOf("cape");
  host.itemFlags[559] = 1;
  EXPECT_EQ(readText(kOpen + "cape a back 9\n", host), catalogueOf({{9, "cape", "back"}}));
}

// readCatalogue does not clear the lists: a catalogue used for two reads would hold the file's
// entries twice. redressPlayer therefore needs the new one it makes for each re-dress.
TEST(ReaderRules, AppendsToWhatTheCatalogueHolds) {
  SubstituteHost host = hostWithItems();
  std::string text = kOpen + "jeans a legs 2\n";
  MemoryByteSource source({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
  ClothesCatalogue catalogue = catalogueWith(catalogueOf({{2, "shirt", "torso"}}));
  readCatalogue(source, catalogue, host);
  EXPECT_EQ(listsOf(catalogue), catalogueOf({{2, "shirt", "torso"}, {2, "jeans", "legs"}}));
}

// Records what the reader tells an observer, one line per event.
class EventLog final : public CatalogueObserver {
 public:
  void clothesSectionBegins(std::uint32_t line) override { add("begins", line); }
  void clothesSectionEnds(std::uint32_t line) override { add("ends", line); }
  void entryTaken(std::uint32_t line, std::uint32_t slot, const char* item,
                  const char* part) override {
    add("taken " + std::string(item) + " " + part + " " + std::to_string(slot), line);
  }
  // `why` is logged as its number, so the expected texts depend on the enumerators' values: 0 too
  // few fields, 1 slot out of range, 2 item not in the table, 3 item not flagged.
  void entryNotTaken(std::uint32_t line, EntryRejection why, const char* item,
                     std::int32_t slot) override {
    add("not taken " + std::string(item) + " " + std::to_string(static_cast<int>(why)) + " " +
            std::to_string(slot),
        line);
  }
  std::vector<std::string> events;

 private:
  void add(const std::string& what, std::uint32_t line) {
    events.push_back(std::to_string(line) + ": " + what);
  }
};

TEST(ReaderRules, TellsAnObserverEachDecisionWithItsLineNumber) {
  SubstituteHost host = hostWithItems();
  std::string text =
      "section prices\r\n\r\nsection Clothes\r\nshirt a torso 0\r\nshirt a\r\n"
      "shirt a torso 30\r\nnone a p 1\r\nhidden a p 1\r\n" +
      std::string(520, 'x') + "\r\nend\r\n";
  MemoryByteSource source({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
  ClothesCatalogue catalogue;
  EventLog log;
  readCatalogue(source, catalogue, host, &log);
  std::vector<std::string> expected{
      "3: begins",
      "4: taken shirt torso 0",
      "5: not taken shirt 0 0",
      "6: not taken shirt 1 30",
      "7: not taken none 2 1",
      "8: not taken hidden 3 1",
      "9: not taken " + std::string(511, 'x') + " 0 0",
      "9: not taken xxxxxxxxx 0 0",
      "10: ends",
  };
  EXPECT_EQ(log.events, expected);
}

TEST(LoadCatalogue, ReadsTheShopFileBesideTheExecutable) {
  GameFolder folder;
  // There is no end line: the end of the file finishes the reading just as well, and the result is
  // still kRead.
  folder.write("section prices\r\nsection Clothes\r\nboots a feet 3\r\n");
  SubstituteHost host = hostWithItems();
  host.exePath = folder.exePath();
  ClothesCatalogue catalogue;
  EXPECT_EQ(loadCatalogue(catalogue, host), CatalogueRead::kRead);
  EXPECT_EQ(listsOf(catalogue), catalogueOf({{3, "boots", "feet"}}));
}

// A missing file does not stop a re-dress: redressPlayer goes on after kNotOpened, and with empty
// lists chooseIndex gives each row its default.
TEST(LoadCatalogue, LeavesTheCatalogueEmptyWithoutAFile) {
  GameFolder folder;
  SubstituteHost host = hostWithItems();
  host.exePath = folder.exePath();
  ClothesCatalogue catalogue;
  EXPECT_EQ(loadCatalogue(catalogue, host), CatalogueRead::kNotOpened);
  EXPECT_EQ(catalogue, ClothesCatalogue{});
  // No key is asked of the host when the file cannot be opened.
  EXPECT_TRUE(host.calls.empty());
}

TEST(LoadCatalogue, ClosesTheFileOnEveryWayOut) {
  // An end line and the end of the file: after each the file must be closed,
  // which a descriptor count proves. (Running out of memory is the third way
  // out: tests/faults/memory_exhaustion_test.cpp.)
  GameFolder folder;
  SubstituteHost host = hostWithItems();
  host.exePath = folder.exePath();
  // A new file gets the lowest free descriptor, so the probe's number rises if a load left its
  // file open. The probe is closed at once, or it would itself shift the next number.
  auto openFiles = [] {
    std::FILE* probe = std::tmpfile();
    int next = probe ? fileno(probe) : -1;
    if (probe) std::fclose(probe);
    return next;
  };
  // Taken before the first load, as the number each later probe must find again.
  int before = openFiles();
  // The first text stops at `end` with `more` unread; the other two run to the end of the file
  // without opening the section.
  for (const char* text : {"section prices\nsection Clothes\nend\nmore", "just text", ""}) {
    folder.write(text);
    ClothesCatalogue catalogue;
    loadCatalogue(catalogue, host);
    EXPECT_EQ(openFiles(), before) << text;
  }
}

// 243 letters and the backslash make a folder of 244 characters, two above the 242 that fit, so no
// path is built. The caller sees the same kNotOpened and empty catalogue as for a missing file.
TEST(LoadCatalogue, OpensNothingWhenTheFolderIsTooLong) {
  SubstituteHost host = hostWithItems();
  host.exePath = pathText(std::string(243, 'f') + "\\game.exe");
  ClothesCatalogue catalogue;
  EXPECT_EQ(loadCatalogue(catalogue, host), CatalogueRead::kNotOpened);
  EXPECT_EQ(catalogue, ClothesCatalogue{});
}

}  // namespace
}  // namespace wardrift
