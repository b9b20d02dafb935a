/*
 * Plays the host in ordinary memory: findPlayer, hashKey, setClothingSlot and rebuildPlayer append
 * themselves to `calls`, while the answers come from fields a test can set beforehand. Reads such
 * as kindIndex, clothingDesc and readCode leave no entry there, so a comparison of whole call
 * lists sees the four routines alone. Item keys in the table and keys given out by hashKey both
 * come from keyOf, which is why a name hashed by the code under test matches the item added under
 * that name.
 */
#include "support/substitute_host.h"

#include <cstdio>

namespace wardrift {

std::string describe(const HostCall& call) {
  char line[160];
  switch (call.routine) {
    case HostCall::Routine::kFindPlayer:
      std::snprintf(line, sizeof line, "FindPlayer(%d)", static_cast<int>(call.args[0]));
      break;
    // Built as a string, because the text has no length limit and the 160-byte buffer could cut
    // it.
    case HostCall::Routine::kHashKey:
      return "HashKey(\"" + call.text + "\")";
    case HostCall::Routine::kSetClothingSlot:
      std::snprintf(line, sizeof line, "SetClothingSlot[ecx=%#x](%#x, %#x, %u)", call.args[0],
                    call.args[1], call.args[2], call.args[3]);
      break;
    case HostCall::Routine::kRebuildPlayer:
      std::snprintf(line, sizeof line, "RebuildPlayer(%#x, %u)", call.args[0], call.args[1]);
      break;
  }
  return line;
}

Key SubstituteHost::keyOf(std::string_view text) {
  Key hash = 2166136261u;
  for (unsigned char c : text) hash = (hash ^ c) * 16777619u;
  // Key 0 marks the empty pair in a clothing slot, so a hash that came out as 0 is moved to 1.
  return hash == 0 ? 1 : hash;
}

void SubstituteHost::addItem(std::string_view name, std::uint8_t flag) {
  itemKeys.at(itemsAdded_) = keyOf(name);
  itemFlags.at(itemsAdded_) = flag;
  ++itemsAdded_;
  // Raised only when too low: with itemCount set to 10 beforehand, the first item goes to position
  // 0 and the count stays 10.
  if (itemCount < itemsAdded_) itemCount = itemsAdded_;
}

void SubstituteHost::putCode(HostAddress address, const std::vector<std::uint8_t>& bytes) {
  for (std::uint8_t b : bytes) code[address++] = b;
}

HostAddress SubstituteHost::findPlayer(std::int32_t which) {
  // Logged before the answer is chosen, so a search that finds no player still shows in the log.
  calls.push_back({HostCall::Routine::kFindPlayer, {}, {static_cast<std::uint32_t>(which)}});
  return playerPresent ? kPlayer : 0;
}

std::uint16_t SubstituteHost::kindIndex(HostAddress player) {
  // A null player is counted and still answered, so a test sees the read in fieldReadsOfNull and
  // not as a crash.
  if (player == 0) ++fieldReadsOfNull;
  return player == kPlayer ? playerKindIndex : 0xFFFF;
}

HostAddress SubstituteHost::playerData(HostAddress player) {
  if (player == 0) ++fieldReadsOfNull;
  ++playerDataReads;
  return player == kPlayer ? playerDataPointer : 0;
}

HostAddress SubstituteHost::clothingDesc(HostAddress data) {
  return data == kPlayerData ? clothingDescPointer : 0;
}

Key SubstituteHost::hashKey(const char* text) {
  calls.push_back(hashKeyCall(text));
  return keyOf(text);
}

void SubstituteHost::setClothingSlot(HostAddress desc, Key itemKey, Key partKey,
                                     std::uint32_t slot) {
  calls.push_back({HostCall::Routine::kSetClothingSlot, {}, {desc, itemKey, partKey, slot}});
}

void SubstituteHost::rebuildPlayer(HostAddress player, std::uint32_t zero) {
  calls.push_back({HostCall::Routine::kRebuildPlayer, {}, {player, zero}});
}

bool SubstituteHost::readCode(HostAddress address, std::uint8_t* out, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i) {
    auto found = code.find(address + static_cast<HostAddress>(i));
    out[i] = found == code.end() ? 0 : found->second;
  }
  // Bytes that are not the game's: a caller that used them anyway would see
  // what the test put there.
  return codeIsTheGames;
}

}  // namespace wardrift
