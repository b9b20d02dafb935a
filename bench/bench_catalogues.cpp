/*
 * Builds the benchmarks' shop files lazily: an accessor owns a function-local static, fills it on
 * the first call and hands back the same object afterwards. place writes the bytes into the
 * catalogue's folder and points its host there, then the item table is filled, from the sample's
 * own first tokens or from largeItemTable. As callers share one host, its counters carry over from
 * one benchmark to the next.
 */
#include "bench_catalogues.h"

#include <fstream>
#include <sstream>
#include <string_view>

#include "large_catalogue.h"

namespace wardrift {
namespace {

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

void place(BenchCatalogue& catalogue, std::string label, std::string bytes) {
  catalogue.label = std::move(label);
  catalogue.bytes = std::move(bytes);
  catalogue.folder.write(catalogue.bytes);
  catalogue.host.exePath = catalogue.folder.exePath();
}

BenchCatalogue& overLargeTable(BenchCatalogue& catalogue, const char* label,
                               std::string (*file)()) {
  // A label is set only by place, so an empty one marks a catalogue not yet filled; without this
  // test a second call would add the items again.
  if (catalogue.label.empty()) {
    place(catalogue, label, file());
    for (const auto& [name, flag] : largeItemTable()) catalogue.host.addItem(name.c_str(), flag);
  }
  return catalogue;
}

}  // namespace

BenchCatalogue& sampleCatalogue() {
  static BenchCatalogue sample;
  if (sample.label.empty()) {
    std::ifstream file(WARDRIFT_SAMPLE_FILE, std::ios::binary);
    // An unreadable file yields an empty string here; the label is set all the same, so callers
    // must test bytes, not label.
    place(sample, "the sample", std::string(std::istreambuf_iterator<char>(file), {}));
    flagFirstTokens(sample.host, sample.bytes);
  }
  return sample;
}

BenchCatalogue& largeCatalogue() {
  static BenchCatalogue large;
  // The lambda supplies the default line count, which a plain function pointer cannot carry.
  return overLargeTable(large, "20,000 lines", [] { return largeShopFile(); });
}

BenchCatalogue& hugeCatalogue() {
  static BenchCatalogue huge;
  return overLargeTable(huge, "200,000 lines", [] { return largeShopFile(200000); });
}

BenchCatalogue& distinctNamesCatalogue() {
  static BenchCatalogue distinct;
  return overLargeTable(distinct, "20,000 distinct names", distinctNamesShopFile);
}

}  // namespace wardrift
