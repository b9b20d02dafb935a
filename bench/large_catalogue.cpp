#include "large_catalogue.h"

#include <random>

namespace wardrift {
namespace {

std::string itemName(int i) {
  return "item" + std::to_string(i);
}

}  // namespace

std::string largeShopFile() {
  std::mt19937 random(2);
  std::string text = "section prices\nsection Clothes\n";
  for (int line = 0; line < 20000; ++line) {
    int item = static_cast<int>(random() % 600);
    int slot = static_cast<int>(random() % 19);
    text += itemName(item) + ", a shop's text, " + itemName(item) + "_part, " +
            std::to_string(slot) + "\n";
  }
  return text + "end\n";
}

std::vector<std::pair<std::string, std::uint8_t>> largeItemTable() {
  std::mt19937 random(3);
  std::vector<std::pair<std::string, std::uint8_t>> items;
  for (int i = 0; i < 560; ++i) {
    items.emplace_back(itemName(i), random() % 10 == 0 ? 0 : 1);
  }
  return items;
}

}  // namespace wardrift
