// Notes on entry lines of the clothes section: a slot that is never drawn, a
// slot field that is no plain number, an item the lookup cannot reach.
#include <optional>

#include "host/host_addresses.h"
#include "shuffle/shuffle_slots.h"
#include "tools/catalogue/notes.h"

namespace wardrift {
namespace {

bool isShuffled(std::uint32_t slot) {
  for (const ShuffleSlot& row : kShuffleSlots) {
    if (row.slot == slot) return true;
  }
  return false;
}

// "0, 2, 3, 13, 14, 15, 16 and 17"
std::string shuffledSlotsText() {
  std::string text;
  for (std::size_t i = 0; i < kShuffleSlots.size(); ++i) {
    // The last separator is " and ": with eight rows, i = 7 gets it and 1 to 6 get commas.
    if (i > 0) text += i + 1 == kShuffleSlots.size() ? " and " : ", ";
    text += std::to_string(kShuffleSlots[i].slot);
  }
  return text;
}

// The first position at or after `from` that holds `name`, counted from 1.
std::optional<std::size_t> positionOf(const ItemTable& table, const std::string& name,
                                      std::size_t from = 1) {
  // Positions count from 1 and the vector from 0, so `from` must be at least 1; 0 would wrap to a
  // huge index and find nothing.
  for (std::size_t i = from - 1; i < table.positions.size(); ++i) {
    if (table.positions[i].first == name) return i + 1;
  }
  return std::nullopt;
}

// Turns the reader's log into notes, one entry at a time. Holds references only, so the reading
// and the note list must outlive it.
class EntryNotes {
 public:
  EntryNotes(const ShopReading& shop, std::vector<Note>& notes) : shop_(shop), notes_(notes) {}

  void taken(const TakenLine& entry) {
    if (!isShuffled(entry.slot)) {
      note(entry.piece, "taken, but slot " + std::to_string(entry.slot) +
                            " is never drawn: a re-dress sets only slots " + shuffledSlotsText());
    }
    slotField(entry.piece, entry.slot);
  }

  void notTaken(const NotTakenLine& entry) {
    // Such a line has no fourth field, so there is no slot to speak of.
    if (entry.why == EntryRejection::kFewerThanFourFields) return;
    slotField(entry.piece, entry.slot);
    if (!shop_.table) return;
    const ItemTable& table = *shop_.table;
    // Searches the whole table, past what the lookup searches, since a name beyond that limit is
    // just what the first note reports.
    std::optional<std::size_t> first = positionOf(table, entry.item);
    if (!first) return;
    std::string item = "item " + quoted(entry.item);
    if (entry.why == EntryRejection::kItemNotInTable) {
      std::size_t searched = table.searched();
      note(entry.piece, item + " stands at position " + std::to_string(*first) +
                            " of the item table, beyond the " + std::to_string(searched) +
                            (searched == 1 ? " position" : " positions") +
                            " the game searches (itemCount " + std::to_string(table.itemCount) +
                            ", at most " + std::to_string(host::kItemTableSize) + ")");
    } else if (auto flagged = flaggedAfter(table, entry.item, *first)) {
      note(entry.piece, item + " is flagged at position " + std::to_string(*flagged) +
                            " of the item table, but the game looks only at its first position, " +
                            std::to_string(*first) + ", which is not flagged");
    }
  }

 private:
  static std::optional<std::size_t> flaggedAfter(const ItemTable& table, const std::string& name,
                                                 std::size_t first) {
    // Starts after the first position and stops at the searched limit. With A 0, B 1, A 1 and
    // three positions searched, first is 1 and the result is 3; with two searched there is none.
    for (auto at = positionOf(table, name, first + 1); at && *at <= table.searched();
         at = positionOf(table, name, *at + 1)) {
      if (table.positions[*at - 1].second != 0) return at;
    }
    return std::nullopt;
  }

  void slotField(std::size_t piece, std::int32_t slot) {
    std::vector<std::string> fields = tokensOf(shop_.text.pieces()[piece].text);
    // The size test must come first, as fields[3] exists only with four fields. A sign is allowed,
    // so "+3" gets no note while "3x" does.
    if (fields.size() < 4 || isPlainDecimal(fields[3])) return;
    note(piece, "the slot field " + quoted(fields[3]) +
                    " is not a plain decimal number: the reader reads it as " +
                    std::to_string(slot));
  }

  void note(std::size_t piece, const std::string& text) {
    notes_.push_back({piece, shop_.text.placeOf(piece) + ": " + text});
  }

  const ShopReading& shop_;
  std::vector<Note>& notes_;
};

}  // namespace

void addEntryNotes(const ShopReading& shop, std::vector<Note>& notes) {
  EntryNotes entries(shop, notes);
  // Notes are appended to whatever the list holds, taken lines before the others, so they are
  // grouped by outcome and not by place in the file.
  for (const TakenLine& entry : shop.log.taken) entries.taken(entry);
  for (const NotTakenLine& entry : shop.log.notTaken) entries.notTaken(entry);
}

}  // namespace wardrift
