// The plug-in's place in the host process: one copy of Wardrift acts in a
// process, whatever its files are called and wherever they stand, and that
// copy stays loaded until the process ends (the redirected call leads into
// it). Windows only (process_claim_windows.cpp).
#pragma once

namespace wardrift {

// The process's claim for this copy of Wardrift, a named object of this
// process's own; null when another copy holds it, or it cannot be made.
void* takeProcessClaim() noexcept;

// Gives the claim back, for a copy that found nothing to do.
void dropProcessClaim(void* claim) noexcept;

// Makes this library stay until the process ends: FreeLibrary no longer
// unloads it. False when that cannot be done.
bool pinThisLibrary() noexcept;

}  // namespace wardrift
