// The shop files the benchmarks read, each in a host folder of its own with
// a host whose item table knows its items.
#pragma once

#include <string>

#include "support/game_folder.h"
#include "support/quiet_host.h"

namespace wardrift {

struct BenchCatalogue {
  std::string label;
  GameFolder folder;
  QuietHost host;
  std::string bytes;  // the shop file as it lies on disk
};

// The bundled sample shop file (examples/shopping.dat), every item of it
// flagged; empty when the file cannot be read.
BenchCatalogue& sampleCatalogue();

// 20,000 entry lines over a full table of 560 items: most flagged, some not,
// and some lines naming items the table lacks or slots out of range.
BenchCatalogue& largeCatalogue();

// The same over 200,000 entry lines.
BenchCatalogue& hugeCatalogue();

// 20,000 entry lines naming 20,000 items, over the same table.
BenchCatalogue& distinctNamesCatalogue();

}  // namespace wardrift
