// Why the reader did not take an entry line, as a finding at its place.
#include "tools/catalogue/note_rules.h"

#include <algorithm>

#include "catalogue/clothes_catalogue.h"
#include "tools/common/codes.h"

namespace wardrift {
namespace {

// An item not in the table, with the table's near name when it has one; an
// item that stands beyond the positions searched has a note of its own.
Finding notInTable(const ShopReading& shop, MessageArg item, MessageArg slot,
                   std::string_view name) {
  std::optional<std::string_view> near;
  if (shop.tableNames && shop.tableNames->positionsOf(name).empty()) {
    near = shop.tableNames->nearName(name);
  }
  Message todo{"todo.item_of_table", {}};
  if (!near) {
    return noteFinding(code::kEntryItemNotInTable, {"entry.item_not_in_table", {item, slot}}, todo,
                       Severity::kWarning);
  }
  return noteFinding(code::kEntryItemNotInTable,
                     {"entry.item_not_in_table_near", {item, slot, fieldArg(shop, "near", *near)}},
                     todo, Severity::kWarning);
}

Finding rejection(const ShopReading& shop, const NotTakenEntry& entry) {
  MessageArg item = fieldArg(shop, "item", entry.item);
  MessageArg slot{"slot", std::to_string(entry.slot)};
  MessageArg lastSlot = numberArg("last_slot", kSlotCount - 1);
  switch (entry.why) {
    case EntryRejection::kFewerThanFourFields:
      return noteFinding(code::kEntryFewerThanFourFields, {"entry.fewer_than_four_fields", {item}},
                         {"todo.four_fields", {}}, Severity::kWarning);
    case EntryRejection::kSlotOutOfRange:
      return noteFinding(code::kEntrySlotOutOfRange,
                         {"entry.slot_out_of_range", {slot, lastSlot, item}},
                         {"todo.slot_in_range", {lastSlot}}, Severity::kWarning);
    case EntryRejection::kItemNotInTable:
      return notInTable(shop, item, slot, entry.item);
    case EntryRejection::kItemNotFlagged:
      break;
  }
  return noteFinding(code::kEntryItemNotFlagged, {"entry.item_not_flagged", {item, slot}},
                     {"todo.item_flagged", {}}, Severity::kWarning);
}

}  // namespace

Finding rejectionFinding(const ShopReading& shop, std::size_t row) {
  Finding finding = rejection(shop, *shop.rows[row].notTaken());
  finding.place = findingPlace(shop.fileName, shop.rows[row].place());
  return finding;
}

}  // namespace wardrift
