/*
 * Generates the shop texts and the item table from std::mt19937 with fixed seeds, reduced by % and
 * not by a library distribution, whose results may differ between implementations. Both sides take
 * their names from itemName, which is what makes the entries match the table.
 */
#include "large_catalogue.h"

#include <random>

namespace wardrift {
namespace {

std::string itemName(int i) {
  return "item" + std::to_string(i);
}

// Four fields: the second one token, so that the fourth is the slot.
std::string entryLine(int item, int slot) {
  return itemName(item) + ", shop_text, " + itemName(item) + "_part, " + std::to_string(slot) +
         "\n";
}

constexpr const char* kClothesBegin = "section prices\nsection Clothes\n";

}  // namespace

std::string largeShopFile(int lines) {
  std::mt19937 random(2);
  std::string text = kClothesBegin;
  for (int line = 0; line < lines; ++line) {
    // The item is drawn before the slot; swapping the two draws would change the whole file. Items
    // 560 to 599 are the ones the table lacks.
    int item = static_cast<int>(random() % 600);
    int slot = static_cast<int>(random() % 19);
    text += entryLine(item, slot);
  }
  return text + "end\n";
}

std::string distinctNamesShopFile() {
  std::mt19937 random(4);
  std::string text = kClothesBegin;
  for (int item = 0; item < 20000; ++item) text += entryLine(item, static_cast<int>(random() % 19));
  return text + "end\n";
}

std::vector<std::pair<std::string, std::uint8_t>> largeItemTable() {
  std::mt19937 random(3);
  std::vector<std::pair<std::string, std::uint8_t>> items;
  for (int i = 0; i < 560; ++i) {
    // One draw per item, so the flags depend on position alone.
    items.emplace_back(itemName(i), random() % 10 == 0 ? 0 : 1);
  }
  return items;
}

}  // namespace wardrift
