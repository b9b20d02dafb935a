// The tick event: bound to the host's 5-byte call at the tick site, it runs
// the before-handlers, the routine that call reached, then the after-handlers,
// on every pass of the host through it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "kits/host_process.h"

namespace wardrift {

class TickEvent {
 public:
  using Handler = std::function<void()>;

  // `entry` is the code that the hooked call is made to reach; it must run
  // run() and hand its result back to the host.
  TickEvent(HostProcess& process, HostAddress entry) : process_(process), entry_(entry) {}
  TickEvent(const TickEvent&) = delete;
  TickEvent& operator=(const TickEvent&) = delete;
  // Library teardown: the host's own bytes go back to the tick site.
  ~TickEvent() { restore(); }

  // Adding a handler; the event's first registration installs the hook (on
  // host builds 1001 and 1002 only, and only over a 5-byte relative call).
  void addBefore(Handler handler);
  void addAfter(Handler handler);

  // One pass of the host: before-handlers in order, the host's routine,
  // after-handlers in order; the routine's result. A handler that throws
  // ends only its own run.
  std::uint32_t run() noexcept;

  bool installed() const { return installed_; }

  // Writes the kept bytes back to the tick site, once.
  void restore() noexcept;

 private:
  void installOnce();

  HostProcess& process_;
  HostAddress entry_;
  bool registered_ = false;
  bool installed_ = false;
  HostAddress site_ = 0;         // adjusted tick site
  HostAddress hostRoutine_ = 0;  // what the host's call reached before
  std::array<std::uint8_t, 5> kept_{};
  std::vector<Handler> before_;
  std::vector<Handler> after_;
};

}  // namespace wardrift
