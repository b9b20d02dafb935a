#include "tools/doctor/examine_image.h"

#include "host/host_addresses.h"
#include "kits/host_process.h"
#include "kits/tick_event.h"
#include "kits/x86_code.h"
#include "plugin/watched_call_scan.h"

namespace wardrift::doctor {
namespace {

// The game's code as the kits see a host process: the tick event reads it as
// it reads the running game, and its writes go nowhere.
class ImageProcess final : public HostProcess {
 public:
  explicit ImageProcess(HostGame& host) : host_(host) {}
  HostAddress loadAddressDifference() override { return 0; }
  bool read(HostAddress address, void* out, std::size_t size) override {
    return host_.readCode(address, static_cast<std::uint8_t*>(out), size);
  }
  bool write(HostAddress, const void*, std::size_t) override { return false; }
  bool rewriteCall(HostAddress, std::uint32_t) override { return false; }

 private:
  HostGame& host_;
};

// Whether the tick event would install its hook in the image: the plug-in's
// own decision, made on the image's code.
bool tickHookInstalls(HostGame& host) {
  ImageProcess process(host);
  return tickHookPlace(process).has_value();
}

}  // namespace

std::uint32_t buildSignature(HostGame& host) {
  std::uint8_t word[4]{};  // 0 where the image has no such bytes
  host.readCode(host::kBuildSignatureAddress, word, sizeof word);
  return std::uint32_t{word[0]} | std::uint32_t{word[1]} << 8 | std::uint32_t{word[2]} << 16 |
         std::uint32_t{word[3]} << 24;
}

ImageFindings examineImage(HostGame& host) {
  std::uint32_t signature = buildSignature(host);

  std::uint8_t tickBytes[sizeof(RelativeCall)]{};
  host.readCode(host::kTickSite, tickBytes, sizeof tickBytes);

  return {identifyBuild(signature), signature,
          findWatchedCall(host),    relativeCallTarget(host::kTickSite, tickBytes).has_value(),
          tickHookInstalls(host),   {}};
}

}  // namespace wardrift::doctor
