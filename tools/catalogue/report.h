// The readable report: what the reader made of each line of a shop file and
// the chance of every outcome of the eight shuffled slots.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "catalogue/clothes_catalogue.h"
#include "tools/catalogue/reading_log.h"
#include "tools/common/offline_host.h"

namespace wardrift {

// The item table the file was read against; none: every item counted as
// flagged.
struct ItemTableSummary {
  std::size_t lines;
  std::uint32_t itemCount;
};

// `host` names the keys, and gives the named defaults their keys.
std::string formatReport(const ReadingLog& log, const ClothesCatalogue& catalogue,
                         OfflineHost& host, const std::optional<ItemTableSummary>& table);

}  // namespace wardrift
