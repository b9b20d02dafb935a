#include "kits/tick_event.h"

#include "host/host_addresses.h"
#include "kits/call_writer.h"
#include "kits/host_build.h"
#include "kits/x86_code.h"

namespace wardrift {

std::optional<TickHookPlace> tickHookPlace(HostProcess& process) {
  HostAddress difference = process.loadAddressDifference();
  std::uint32_t signature = 0;
  if (!process.read(host::kBuildSignatureAddress + difference, &signature, sizeof signature)) {
    return std::nullopt;
  }
  if (!tickEventSupported(identifyBuild(signature))) return std::nullopt;

  HostAddress site = host::kTickSite + difference;
  std::array<std::uint8_t, sizeof(RelativeCall)> bytes{};
  if (!process.read(site, bytes.data(), bytes.size())) return std::nullopt;
  // Only a call can be called through: anything else stays as it is.
  auto target = relativeCallTarget(site, bytes.data());
  if (!target) return std::nullopt;
  return TickHookPlace{site, *target};
}

bool TickEvent::addBefore(TickHandler handler) noexcept {
  return add(pass_.before, handler);
}

bool TickEvent::addAfter(TickHandler handler) noexcept {
  return add(pass_.after, handler);
}

bool TickEvent::add(std::array<TickHandler, kTickHandlersPerList + 1>& list,
                    TickHandler handler) noexcept {
  // The last place stays null: it ends the list.
  for (std::size_t i = 0; i < kTickHandlersPerList; ++i) {
    if (list[i] != nullptr) continue;
    list[i] = handler;
    installOnce();
    return true;
  }
  return false;
}

void TickEvent::installOnce() noexcept {
  if (registered_) return;
  registered_ = true;

  std::optional<TickHookPlace> place = tickHookPlace(process_);
  if (!place) return;
  // Every pass calls the routine for the rest of the process, so its module
  // must stay loaded that long. When another plug-in hooked the site first,
  // the routine is that plug-in's: unloaded, it would leave the site leading
  // to our entry and our entry calling code that is gone, whether it put its
  // bytes back only while the site called it (it no longer does) or put them
  // over our hook. Kept loaded, its unloading changes nothing. A routine in
  // no module's image (memory another module allocated and may free) cannot
  // be kept: we do not chain through it, and the hook stays out.
  if (!process_.keepModuleLoaded(place->hostRoutine)) return;
  // The routine is in place before the site leads to the entry that calls it.
  pass_.hostRoutine = place->hostRoutine;
  if (!writeCallAt(process_, place->site, entry_())) return;
  site_ = place->site;
  installed_ = true;
}

void TickEvent::restore() noexcept {
  if (!installed_) return;
  installed_ = false;
  // The site held a call of the host's routine: it gets it back, but only
  // while it still calls our entry. Whatever another module put there since
  // is its own.
  std::array<std::uint8_t, sizeof(RelativeCall)> bytes{};
  if (!process_.read(site_, bytes.data(), bytes.size())) return;
  if (relativeCallTarget(site_, bytes.data()) != entry_()) return;
  writeCallAt(process_, site_, pass_.hostRoutine);
}

}  // namespace wardrift
