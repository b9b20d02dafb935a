// The readable report: what the reader made of each line of a shop file, the
// notes on it, and the chance of every outcome of the eight shuffled slots.
#pragma once

#include <string>

#include "tools/catalogue/json_values.h"
#include "tools/catalogue/output.h"
#include "tools/catalogue/shop_reading.h"
#include "tools/common/offline_host.h"

namespace wardrift {

// `host` names the keys, and gives the named defaults their keys.
void writeReport(const ShopReading& shop, OfflineHost& host, Output& output);

// The report's facts as JSON members (README: "JSON").
void writeReportJson(const ShopReading& shop, OfflineHost& host, JsonLine& json);

}  // namespace wardrift
