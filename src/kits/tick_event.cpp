#include "kits/tick_event.h"

#include "host/host_addresses.h"
#include "kits/host_build.h"
#include "kits/x86_code.h"

namespace wardrift {

void TickEvent::addBefore(Handler handler) {
  before_.push_back(std::move(handler));
  installOnce();
}

void TickEvent::addAfter(Handler handler) {
  after_.push_back(std::move(handler));
  installOnce();
}

void TickEvent::installOnce() {
  if (registered_) return;
  registered_ = true;

  HostAddress difference = process_.loadAddressDifference();
  std::uint32_t signature = 0;
  process_.read(host::kBuildSignatureAddress + difference, &signature, sizeof signature);
  if (!tickEventSupported(identifyBuild(signature))) return;

  HostAddress site = host::kTickSite + difference;
  std::array<std::uint8_t, 5> bytes{};
  process_.read(site, bytes.data(), bytes.size());
  // Only a call can be called through: anything else stays as it is.
  auto target = relativeCallTarget(site, bytes.data());
  if (!target) return;

  RelativeCall hook = relativeCallTo(site, entry_);
  process_.write(site, &hook, sizeof hook);
  site_ = site;
  hostRoutine_ = *target;
  kept_ = bytes;
  installed_ = true;
}

std::uint32_t TickEvent::run() noexcept {
  for (const Handler& handler : before_) {
    try {
      handler();
    } catch (...) {
    }
  }
  std::uint32_t result = process_.callRoutine(hostRoutine_);
  for (const Handler& handler : after_) {
    try {
      handler();
    } catch (...) {
    }
  }
  return result;
}

void TickEvent::restore() noexcept {
  if (!installed_) return;
  installed_ = false;
  process_.write(site_, kept_.data(), kept_.size());
}

}  // namespace wardrift
