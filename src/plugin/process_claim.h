// The plug-in's place in the host process: one copy of Wardrift acts in a
// process, whatever its files are called and wherever they stand, and that
// copy stays loaded until the process ends (the redirected call leads into
// it). Windows only (process_claim_windows.cpp).
#pragma once

namespace wardrift {

// True for the first copy of Wardrift that claims this process; that copy
// is then pinned: FreeLibrary no longer unloads it. False for any later copy,
// and whenever the claim or the pin cannot be made: such a copy does nothing.
bool claimProcess() noexcept;

}  // namespace wardrift
