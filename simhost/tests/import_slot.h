// A loaded module's import address table: the slot through which it calls a
// function of another DLL, so that a test can put its own function there.
#pragma once

#include <windows.h>

namespace wardrift::sim {

// The slot of `module`'s import of `function` from `dll` (compared without
// regard to case); null when the module imports no such function by name.
void** importSlot(HMODULE module, const char* dll, const char* function);

// Makes `slot` lead to `replacement`; the function it led to before.
void* replaceImport(void** slot, void* replacement);

}  // namespace wardrift::sim
