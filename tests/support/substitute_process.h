// The kits' view of a substitute host: its code memory, a load address
// difference of the test's choosing, routines as functions at addresses,
// module images that can be kept loaded, and the host's way of running one of
// its call instructions.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "kits/host_process.h"
#include "kits/tick_event.h"
#include "support/substitute_host.h"

namespace wardrift {

class SubstituteProcess final : public RunningProcess {
 public:
  explicit SubstituteProcess(SubstituteHost& host) : host_(host) {}

  // Where the tests put the routine that the host's tick site calls.
  static constexpr HostAddress kHostTickRoutine = 0x540000;

  struct Write {
    HostAddress address;
    std::vector<std::uint8_t> bytes;
    bool atomic = false;  // one atomic store of rewriteCall
    bool operator==(const Write&) const = default;
  };

  HostAddress loadAddressDifference() override { return difference; }
  bool read(HostAddress address, void* out, std::size_t size) override;
  bool write(HostAddress address, const void* bytes, std::size_t size) override;
  // As the Windows kit: the stores of planCallRewrite, each noted.
  bool rewriteCall(HostAddress site, std::uint32_t displacement) override;
  // Notes the first byte of the image in `modules` that holds `code`; false
  // when none does.
  bool keepModuleLoaded(HostAddress code) override;
  // Calls the routine at `address`: no arguments, 32-bit result.
  std::uint32_t callRoutine(HostAddress address);

  // One pass of the tick event over `pass`, as the x86 entry makes it.
  std::uint32_t runPass(const TickPass& pass);

  // The host executing the instruction at `site`: when it is a 5-byte
  // relative call, the routine it reaches runs and its result comes back.
  std::optional<std::uint32_t> runCallAt(HostAddress site);

  HostAddress difference = 0;
  // Routines by address. A call of an address without one returns 0 and is
  // noted in `strayCalls`.
  std::map<HostAddress, std::function<std::uint32_t()>> routines;
  std::vector<HostAddress> strayCalls;
  std::vector<Write> writes;

  struct ModuleImage {
    HostAddress begin;
    HostAddress end;  // past its last byte
  };
  // The host executable's image from its usual address, 12 MiB: it holds the
  // host's routines at every difference a test sets.
  std::vector<ModuleImage> modules{{0x400000, 0x1000000}};
  std::vector<HostAddress> keptModules;

 private:
  SubstituteHost& host_;
};

}  // namespace wardrift
