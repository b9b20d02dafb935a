#include "tools/catalogue/report.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tools/catalogue/item_table_file.h"

namespace wardrift {
namespace {

using testing::HasSubstr;

struct ReadShop {
  OfflineHost host;
  ShopReading shop;

  explicit ReadShop(std::string_view text, std::optional<ItemTableLines> items = {})
      : shop(readShop("shop.dat", std::vector<std::uint8_t>(text.begin(), text.end()),
                      tableOf(std::move(items)), host)) {}

  static std::optional<ItemTable> tableOf(std::optional<ItemTableLines> items) {
    if (!items) return std::nullopt;
    // The size is taken before the move, because the items are moved out first in the braces below
    // and would then no longer give their count.
    auto itemCount = static_cast<std::uint32_t>(items->size());
    return ItemTable{std::move(*items), itemCount};
  }

  std::string report() {
    return textOf([&](Output& output) { writeReport(shop, host, output); });
  }
};

// Here "section Clothes" comes before "section prices" and so does not begin the section.
TEST(Report, SaysWhenTheClothesSectionNeverBegins) {
  ReadShop shop("section Clothes\nsection prices\ncoat x c 0\n");
  EXPECT_THAT(shop.report(), HasSubstr("clothes section: not found"));
}

TEST(Report, SaysWhenTheClothesSectionHasNoEndLine) {
  ReadShop shop("section prices\nsection Clothes\ncoat x c 0\n");
  EXPECT_THAT(shop.report(),
              HasSubstr("clothes section: begins at line 2, no end line: read to the end"));
}

// "coat x c 0 " is 11 bytes and the z's are 500, which fills the 511 bytes of the first piece
// exactly and leaves " end" to the second.
TEST(Report, NamesThePieceOfALongLineThatEndsTheClothesSection) {
  // The line's second piece begins with "end": the section ends there, not
  // at a line whose text begins with an entry.
  ReadShop shop("section prices\nsection Clothes\ncoat x c 0 " + std::string(500, 'z') + " end\n");
  EXPECT_THAT(shop.report(),
              HasSubstr("clothes section: begins at line 2, ends at line 3, piece 2\n"));
}

TEST(Report, SaysEveryItemCountsAsFlaggedWithoutATable) {
  ReadShop shop("");
  EXPECT_THAT(shop.report(), HasSubstr("item table: none given, every item counts as flagged"));
}

TEST(Report, NumbersTheLinesOfTheFileWhateverTheirLastToken) {
  // Each of these lines ends right after a token: the count must not rely on
  // the LF that the tokenizer overwrites.
  ReadShop shop(
      "section prices\r\nsection Clothes\r\ncoat x c 0\r\n\r\n# a comment\r\nvest x v\r\n"
      "cape x p 2\r\nend\r\n");
  std::vector<std::uint32_t> taken;
  std::vector<std::uint32_t> notTaken;
  for (const PieceRow& row : shop.shop.rows) {
    if (row.taken()) taken.push_back(row.line);
    if (row.notTaken()) notTaken.push_back(row.line);
  }
  EXPECT_EQ(taken, (std::vector<std::uint32_t>{3, 7}));
  EXPECT_EQ(notTaken, (std::vector<std::uint32_t>{6}));
  ASSERT_TRUE(shop.shop.clothesBegin && shop.shop.clothesEnd);
  EXPECT_EQ(shop.shop.rows[*shop.shop.clothesBegin].line, 2u);
  EXPECT_EQ(shop.shop.rows[*shop.shop.clothesEnd].line, 8u);
}

TEST(Report, LooksUpOnlyTheFirst560PositionsOfALongerTable) {
  ItemTableLines items;
  for (int i = 0; i < 600; ++i) items.emplace_back("item" + std::to_string(i), 1);
  ReadShop shop("section prices\nsection Clothes\nitem559 x p 0\nitem560 x p 0\n",
                std::move(items));
  std::string report = shop.report();
  EXPECT_THAT(report,
              HasSubstr("item table: 600 positions, itemCount 600; lookups search the first 560"));
  EXPECT_THAT(report, HasSubstr("  shop.dat:3: slot 0, item item559, part p\n"));
  EXPECT_THAT(report, HasSubstr("  shop.dat:4: warning W232: not taken: item item560 is not in the "
                                "item table (slot 0)\n"));
  EXPECT_THAT(report,
              HasSubstr("  shop.dat:4: warning W501: item \"item560\" stands at position 561 of "
                        "the item table, beyond the 560 positions the game searches"));
}

TEST(Report, EndsWithWhereItsNotesAndLinesNotTakenAre) {
  std::string text = "section prices\nsection Clothes\ncoat x c 5\n";
  for (int i = 0; i < 25; ++i) text += "hat x h\n";  // lines 4 to 28, too few fields
  ReadShop shop(text + "end\n");
  std::string report = shop.report();
  std::string lines;
  for (int line = 4; line < 24; ++line) lines += (line == 4 ? "" : ", ") + std::to_string(line);
  EXPECT_THAT(report, testing::EndsWith("\nsummary:\n  notes: 1, at line 3\n"
                                        "  entry lines not taken: 25, at lines " +
                                        lines + " and 5 more\n"));
  ReadShop clean("section prices\nsection Clothes\ncoat x c 0\nend\n");
  EXPECT_THAT(clean.report(), testing::EndsWith("\nsummary: no notes and no entry lines not taken; "
                                                "the plug-in takes the file as it stands\n"));
}

}  // namespace
}  // namespace wardrift
