#include "bench_catalogues.h"

#include <fstream>
#include <random>
#include <sstream>
#include <string_view>

namespace wardrift {
namespace {

std::string itemName(int i) {
  return "item" + std::to_string(i);
}

// Flags the first token of every line, up to the table's 560 positions.
void flagFirstTokens(QuietHost& host, std::string_view text) {
  std::istringstream lines{std::string(text)};
  std::string line;
  while (std::getline(lines, line) && host.itemCount < host.itemKeys.size()) {
    std::istringstream tokens(line);
    std::string first;
    if (tokens >> first) host.addItem(first.c_str(), 1);
  }
}

std::string largeFile() {
  std::mt19937 random(2);
  std::string text = "section prices\nsection Clothes\n";
  for (int line = 0; line < 20000; ++line) {
    // 600 names for 560 positions: one line in fifteen names no item.
    int item = static_cast<int>(random() % 600);
    int slot = static_cast<int>(random() % 19);  // 18: out of range
    text += itemName(item) + ", a shop's text, " + itemName(item) + "_part, " +
            std::to_string(slot) + "\n";
  }
  return text + "end\n";
}

void place(BenchCatalogue& catalogue, std::string label, std::string bytes) {
  catalogue.label = std::move(label);
  catalogue.bytes = std::move(bytes);
  catalogue.folder.write(catalogue.bytes);
  catalogue.host.exePath = catalogue.folder.exePath();
}

}  // namespace

BenchCatalogue& sampleCatalogue() {
  static BenchCatalogue sample;
  if (sample.label.empty()) {
    std::ifstream file(WARDRIFT_SAMPLE_FILE, std::ios::binary);
    place(sample, "sample", std::string(std::istreambuf_iterator<char>(file), {}));
    flagFirstTokens(sample.host, sample.bytes);
  }
  return sample;
}

BenchCatalogue& largeCatalogue() {
  static BenchCatalogue large;
  if (large.label.empty()) {
    place(large, "large", largeFile());
    std::mt19937 random(3);
    for (int i = 0; i < 560; ++i) {
      large.host.addItem(itemName(i).c_str(), random() % 10 == 0 ? 0 : 1);
    }
  }
  return large;
}

}  // namespace wardrift
