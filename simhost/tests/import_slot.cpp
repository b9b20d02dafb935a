/*
 * Walks a loaded module's import directory, whose entries are offsets from the image base, to find
 * the slot holding a function's address, and swaps the pointer there. The pointer replaceImport
 * returns is what a caller passes back later to restore the import.
 */
#include "simhost/tests/import_slot.h"

#include <cstdint>
#include <cstring>

namespace wardrift::sim {

void** importSlot(HMODULE module, const char* dll, const char* function) {
  auto* base = reinterpret_cast<std::uint8_t*>(module);
  auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS32*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& imports =
      nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  if (imports.VirtualAddress == 0) return nullptr;
  for (auto* descriptor =
           reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
       descriptor->Name != 0; ++descriptor) {
    if (_stricmp(reinterpret_cast<const char*>(base + descriptor->Name), dll) != 0) continue;
    // The names stand in the lookup table; the loader has put the
    // addresses into the address table, entry for entry.
    if (descriptor->OriginalFirstThunk == 0) continue;
    auto* names =
        reinterpret_cast<const IMAGE_THUNK_DATA32*>(base + descriptor->OriginalFirstThunk);
    auto* slots = reinterpret_cast<IMAGE_THUNK_DATA32*>(base + descriptor->FirstThunk);
    // Both tables advance together, so a match at name 3 yields slot 3.
    for (; names->u1.AddressOfData != 0; ++names, ++slots) {
      // An import by ordinal has no name, so its value must not be followed as an offset.
      if (IMAGE_SNAP_BY_ORDINAL32(names->u1.Ordinal)) continue;
      auto* byName = reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
      if (std::strcmp(reinterpret_cast<const char*>(byName->Name), function) == 0) {
        return reinterpret_cast<void**>(&slots->u1.Function);
      }
    }
  }
  return nullptr;
}

void* replaceImport(void** slot, void* replacement) {
  DWORD old;
  // The slot's page may be read-only once the module is loaded, so it is made writable just for
  // the swap.
  VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &old);
  void* before = *slot;
  *slot = replacement;
  VirtualProtect(slot, sizeof *slot, old, &old);
  return before;
}

}  // namespace wardrift::sim
