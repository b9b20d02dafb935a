#include "tools/catalogue/shop_reading.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "catalogue/load_catalogue.h"
#include "tools/catalogue/catalogue_messages.h"
#include "tools/common/codes.h"
#include "tools/common/whole_file.h"

namespace wardrift {
namespace {

namespace fs = std::filesystem;

// A catalogue by names, so that catalogues read with different hosts compare.
using NamedCatalogue = std::vector<std::vector<std::pair<std::string, std::string>>>;

// Order and repeats within a slot are kept, so a comparison also catches a pick that moved or was
// added twice.
NamedCatalogue named(const ClothesCatalogue& catalogue, const OfflineHost& host) {
  NamedCatalogue names(kSlotCount);
  for (std::uint32_t slot = 0; slot < kSlotCount; ++slot) {
    for (ClothingPick pick : catalogue[slot]) {
      names[slot].emplace_back(host.nameOf(pick.itemKey), host.nameOf(pick.partKey));
    }
  }
  return names;
}

std::vector<fs::path> shopFixtures() {
  std::vector<fs::path> files;
  for (const char* folder : {"", "notes"}) {
    for (const auto& entry : fs::directory_iterator(fs::path(WARDRIFT_TOOL_FIXTURES) / folder)) {
      if (entry.path().extension() == ".dat") files.push_back(entry.path());
    }
  }
  return files;
}

TEST(ShopReading, TakesExactlyWhatThePlainReaderTakesFromEveryFixture) {
  // Four positions but a count of 3, so pin_badge lies past the counted ones.
  ItemTable table{{{"tee", 1}, {"vest", 0}, {"hat", 1}, {"pin_badge", 1}}, 3};
  std::vector<fs::path> files = shopFixtures();
  // An empty list would let the loop below pass without comparing anything.
  ASSERT_GT(files.size(), 20u);
  for (const fs::path& file : files) {
    for (bool withTable : {false, true}) {
      OfflineHost plainHost;
      if (withTable) plainHost.useItemTable(table.positions, table.itemCount);
      ClothesCatalogue plain;
      ASSERT_EQ(loadCatalogueFile(file.c_str(), plain, plainHost), CatalogueRead::kRead) << file;

      OfflineHost toolHost;
      WholeFile bytes = readWholeFile(file.string());
      ShopReading shop = readShop(file.string(), std::move(bytes.bytes),
                                  withTable ? std::optional(table) : std::nullopt, toolHost);
      EXPECT_EQ(named(shop.catalogue, toolHost), named(plain, plainHost))
          << file << (withTable ? " with the table" : "");
      // The reader's pieces are the rows' first ones: none after a row it
      // was not given.
      auto firstUnread = std::find_if(shop.rows.begin(), shop.rows.end(),
                                      [](const PieceRow& row) { return !row.read; });
      // When every row was read, firstUnread is the end and the empty range passes.
      EXPECT_TRUE(std::none_of(firstUnread, shop.rows.end(), [](const PieceRow& row) {
        return row.read;
      })) << file;
    }
  }
}

// Every finding the fixtures give has a code of the table, a message and a
// to-do of the catalogue, and an argument for each {name} in their texts.
TEST(ShopReading, EveryFindingOfEveryFixtureHasItsCodeAndWholeMessages) {
  ItemTable table{{{"tee", 1}, {"vest", 0}, {"hat", 1}, {"vest", 1}}, 3};
  const MessageCatalogue& messages = catalogueMessages();
  std::set<std::string_view> codes;
  for (const fs::path& file : shopFixtures()) {
    for (bool withTable : {false, true}) {
      OfflineHost host;
      ShopReading shop = readShop(file.string(), std::move(readWholeFile(file.string()).bytes),
                                  withTable ? std::optional(table) : std::nullopt, host);
      for (const Finding& finding : shop.findings()) {
        codes.insert(finding.code);
        EXPECT_FALSE(codeTitle(finding.code).empty()) << file << ": " << finding.code;
        EXPECT_EQ(finding.place.file, file.string());
        EXPECT_NE(finding.place.line, 0u) << file << ": " << finding.code;
        ASSERT_TRUE(finding.todo) << file << ": " << finding.code;
        for (const Message* message : {&finding.message, &*finding.todo}) {
          std::optional<std::string_view> text = messages.find(message->id);
          ASSERT_TRUE(text) << message->id;
          std::vector<std::string_view> given;
          for (const MessageArg& arg : message->args) given.push_back(arg.name);
          for (std::string_view name : argumentNames(*text)) {
            EXPECT_THAT(given, testing::Contains(name)) << message->id;
          }
        }
      }
    }
  }
  // The fixtures show most kinds: the notes and the four reasons not taken.
  EXPECT_GE(codes.size(), 20u);
}

TEST(ShopReading, NumbersLinesAndThePiecesOfALongLine) {
  std::string text = "a\r\n" + std::string(600, 'x') + "\nb\rc\n";
  OfflineHost host;
  ShopReading shop =
      readShop("shop.dat", std::vector<std::uint8_t>(text.begin(), text.end()), {}, host);
  ASSERT_EQ(shop.rows.size(), 4u);
  EXPECT_EQ(placeName(shop.rows[0].place()), "line 1");
  EXPECT_EQ(placeName(shop.rows[1].place()), "line 2, piece 1");
  EXPECT_EQ(placeName(shop.rows[2].place()), "line 2, piece 2");
  EXPECT_EQ(shop.rows[2].lineBytes, 600u);
  // A piece is its bytes in the file, its line end left out.
  EXPECT_EQ(shop.rows[0].text(), "a");
  EXPECT_EQ(shop.rows[1].text(), std::string(511, 'x'));
  EXPECT_EQ(shop.rows[2].text(), std::string(89, 'x'));
  // A lone CR is no line end.
  EXPECT_EQ(placeName(shop.rows[3].place()), "line 3");
  // At the start of a line of output: the piece by the column of its first byte.
  EXPECT_EQ(placePrefix(shop.fileName, shop.rows[0].place()), "shop.dat:1:");
  EXPECT_EQ(placePrefix(shop.fileName, shop.rows[1].place()), "shop.dat:2:1:");
  EXPECT_EQ(placePrefix(shop.fileName, shop.rows[2].place()), "shop.dat:2:512:");
  EXPECT_EQ(shop.rows[3].text(), "b\rc");
  Fields fields = shop.rows[3].fields();
  EXPECT_EQ(fields.size(), 2u);
  EXPECT_EQ(fields[0], "b");
  EXPECT_EQ(fields[1], "c");
}

}  // namespace
}  // namespace wardrift
