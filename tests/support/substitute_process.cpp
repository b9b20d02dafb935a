#include "support/substitute_process.h"

#include <array>
#include <cstring>

#include "kits/call_rewrite.h"
#include "kits/x86_code.h"
#include "support/tick_pass_runner.h"

namespace wardrift {

bool SubstituteProcess::read(HostAddress address, void* out, std::size_t size) {
  return host_.readCode(address, static_cast<std::uint8_t*>(out), size);
}

bool SubstituteProcess::write(HostAddress address, const void* bytes, std::size_t size) {
  const auto* first = static_cast<const std::uint8_t*>(bytes);
  std::vector<std::uint8_t> written(first, first + size);
  host_.putCode(address, written);
  // Comes after putCode, which needs the bytes that the move takes away.
  writes.push_back({address, std::move(written)});
  return true;
}

bool SubstituteProcess::rewriteCall(HostAddress site, std::uint32_t displacement) {
  for (const CodeStore& store : planCallRewrite(site, displacement)) {
    std::vector<std::uint8_t> written(store.bytes.begin(), store.bytes.begin() + store.size);
    host_.putCode(store.address, written);
    writes.push_back({store.address, std::move(written), store.atomic});
  }
  return true;
}

bool SubstituteProcess::keepModuleLoaded(HostAddress code) {
  for (const ModuleImage& image : modules) {
    if (code < image.begin || code >= image.end) continue;
    keptModules.push_back(image.begin);
    return true;
  }
  return false;
}

std::uint32_t SubstituteProcess::callRoutine(HostAddress address) {
  auto found = routines.find(address);
  if (found == routines.end()) {
    strayCalls.push_back(address);
    return 0;
  }
  return found->second();
}

std::uint32_t SubstituteProcess::runPass(const TickPass& pass) {
  return runTickPass(pass, [this](HostAddress routine) { return callRoutine(routine); });
}

std::optional<std::uint32_t> SubstituteProcess::runCallAt(HostAddress site) {
  std::array<std::uint8_t, sizeof(RelativeCall)> bytes;
  // An empty result means that no routine was run; a call that reaches an address without a
  // routine gives 0 instead and is noted as stray. With codeIsTheGames false the read fails, and
  // nothing runs.
  if (!host_.readCode(site, bytes.data(), bytes.size())) return std::nullopt;
  auto target = relativeCallTarget(site, bytes.data());
  if (!target) return std::nullopt;
  return callRoutine(*target);
}

}  // namespace wardrift
