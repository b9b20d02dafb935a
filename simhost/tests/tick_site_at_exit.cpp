// The tick site at the end of the process: with `ours` it still calls the
// plug-in's entry and gets the host's call back; with `changed` another
// module put a call of its own there after the plug-in, and the site keeps
// it. tick_site_observer.dll checks after the plug-in's teardown.
//
// Exit status 0 when the site is as expected then.
#include <cstdio>
#include <cstring>
#include <vector>

#include "simhost/host_memory.h"
#include "simhost/plugin_module.h"
#include "simhost/sim_host.h"
#include "simhost/tests/tick_site_observer.h"

namespace {

using namespace wardrift;
using namespace wardrift::sim;

// Another module's tick routine; never run here.
extern "C" std::uint32_t anotherModulesTick() {
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  bool changed = argc > 1 && std::strcmp(argv[1], "changed") == 0;
  layOutHost({});
  HostAddress site = placed(game::kTickSite);
  std::vector<std::uint8_t> hostCall = readBytes(site, 5);
  HMODULE plugin = loadPlugin();
  if (plugin == nullptr) {
    std::fprintf(stderr, "LoadLibrary failed: %lu\n", GetLastError());
    return 1;
  }
  if (readBytes(site, 5) == hostCall) {
    std::fprintf(stderr, "no tick hook at the site\n");
    return 1;
  }
  std::vector<std::uint8_t> expected = hostCall;
  if (changed) {
    DWORD old;
    VirtualProtect(reinterpret_cast<void*>(site), 5, PAGE_EXECUTE_READWRITE, &old);
    putCall(site, addressOf(&anotherModulesTick));
    VirtualProtect(reinterpret_cast<void*>(site), 5, old, &old);
    expected = readBytes(site, 5);
  }
  observeTickSiteAtExit(site, expected.data());
  return 0;
}
