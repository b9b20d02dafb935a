#include "tools/catalogue/rejections.h"

#include <algorithm>

#include "catalogue/clothes_catalogue.h"
#include "tools/catalogue/note_rules.h"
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
                     {"entry.item_not_in_table_near", {item, slot, fieldArg("near", *near)}}, todo,
                     Severity::kWarning);
}

Finding rejection(const ShopReading& shop, const NotTakenEntry& entry) {
  MessageArg item = fieldArg("item", entry.item);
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

std::vector<Note> rejectionsOn(const ShopReading& shop) {
  std::vector<Note> rejections;
  for (std::size_t row = 0; row < shop.rows.size(); ++row) {
    std::optional<NotTakenEntry> entry = shop.rows[row].notTaken();
    if (!entry) continue;
    Finding finding = rejection(shop, *entry);
    finding.place = findingPlace(shop.fileName, shop.rows[row].place());
    rejections.push_back({row, std::move(finding)});
  }
  return rejections;
}

}  // namespace wardrift
