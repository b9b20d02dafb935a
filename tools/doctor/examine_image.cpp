#include "tools/doctor/examine_image.h"

#include "host/host_addresses.h"
#include "kits/x86_code.h"
#include "plugin/watched_call_scan.h"

namespace wardrift::doctor {

ImageFindings examineImage(HostGame& host) {
  std::uint8_t word[4];
  host.readCode(host::kBuildSignatureAddress, word, sizeof word);
  std::uint32_t signature = std::uint32_t{word[0]} | std::uint32_t{word[1]} << 8 |
                            std::uint32_t{word[2]} << 16 | std::uint32_t{word[3]} << 24;

  std::uint8_t tickBytes[sizeof(RelativeCall)];
  host.readCode(host::kTickSite, tickBytes, sizeof tickBytes);

  return {identifyBuild(signature), signature, findWatchedCall(host),
          relativeCallTarget(host::kTickSite, tickBytes).has_value()};
}

}  // namespace wardrift::doctor
