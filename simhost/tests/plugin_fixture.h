// A fresh simulated host with the plug-in loaded into it, for one test.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "kits/x86_code.h"
#include "simhost/host_memory.h"
#include "simhost/plugin_module.h"
#include "simhost/sim_host.h"
#include "simhost/sim_routines.h"

namespace wardrift::sim {

class PluginInHost : public testing::Test {
 protected:
  // Lays out the host, notes its memory, lets `prepare` make the process
  // what a live game's is, then loads the plug-in.
  void load(
      HostLayout layout = {}, const std::function<void()>& prepare = [] {}) {
    layout.items = readItemList(programFolder() + "items.txt");
    layout_ = layout;
    layOutHost(layout);
    before_ = readBytes(kHostMemoryBegin, kHostMemoryEnd - kHostMemoryBegin);
    prepare();
    plugin_ = loadPlugin();
    ASSERT_NE(plugin_, nullptr) << GetLastError();
  }

  // The host addresses whose bytes differ from before the load.
  std::vector<HostAddress> changedBytes() const {
    std::vector<std::uint8_t> now = readBytes(kHostMemoryBegin, before_.size());
    std::vector<HostAddress> changed;
    for (std::size_t i = 0; i < now.size(); ++i) {
      if (now[i] != before_[i]) changed.push_back(kHostMemoryBegin + static_cast<HostAddress>(i));
    }
    return changed;
  }

  std::vector<std::uint8_t> bytesBefore(HostAddress at, std::size_t size) const {
    auto first = before_.begin() + (at - kHostMemoryBegin);
    return {first, first + static_cast<std::ptrdiff_t>(size)};
  }

  // The target of the call now at `at`, or 0 when it is no call.
  static HostAddress callTargetAt(HostAddress at) {
    std::vector<std::uint8_t> bytes = readBytes(at, 5);
    return relativeCallTarget(at, bytes.data()).value_or(0);
  }

  void watchedCall() { runWatchedCall(layout_.scan); }
  void ticks(int count) {
    for (int i = 0; i < count; ++i) runTick();
  }

  static int count(HostCall::Routine routine) {
    int n = 0;
    for (const HostCall& call : simState().calls) n += call.routine == routine;
    return n;
  }
  static int redresses() { return count(HostCall::Routine::kRebuildPlayer); }

  HostLayout layout_;
  std::vector<std::uint8_t> before_;
  HMODULE plugin_ = nullptr;
};

}  // namespace wardrift::sim
