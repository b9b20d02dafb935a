// The tick event: bound to the host's 5-byte call at the tick site, it runs
// the before-handlers, the routine that call reached, then the after-handlers,
// on every pass of the host through it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "kits/host_process.h"

namespace wardrift {

// A handler: no arguments, no result, nothing captured. It is entered with
// the stack as the host keeps it, aligned to 4 bytes only, and realigns it
// itself before any work that needs more.
using TickHandler = void (*)() noexcept;

inline constexpr std::size_t kTickHandlersPerList = 4;

// What one pass of the host through the hooked site runs, as plain data: the
// x86 entry (tick_entry_x86.cpp) reads it as it stands and runs the before-handlers
// in order, the host's routine, then the after-handlers in order, and gives
// the host the routine's result. Each list ends at its first null.
struct TickPass {
  HostAddress hostRoutine = 0;  // what the host's call reached before the hook
  std::array<TickHandler, kTickHandlersPerList + 1> before{};
  std::array<TickHandler, kTickHandlersPerList + 1> after{};
};

// Where the hook goes: the adjusted tick site and the routine its call
// reaches. None on a host build other than 1001 and 1002, when the site
// holds no 5-byte relative call, and when either is not the game's memory.
struct TickHookPlace {
  HostAddress site;
  HostAddress hostRoutine;
};
std::optional<TickHookPlace> tickHookPlace(HostProcess& process);

class TickEvent {
 public:
  // `pass` is what the hook's entry runs, `entry` where that entry lies.
  // Constant-initialisable: the library's event exists before any of its
  // code runs, and no pass tests whether it was made.
  constexpr TickEvent(RunningProcess& process, TickPass& pass, HostAddress (*entry)())
      : process_(process), pass_(pass), entry_(entry) {}
  TickEvent(const TickEvent&) = delete;
  TickEvent& operator=(const TickEvent&) = delete;
  // Library teardown: the host's own call goes back to the tick site.
  ~TickEvent() { restore(); }

  // Adds a handler at the end of a list; false when the list is full. The
  // event's first registration installs the hook (see tickHookPlace), once
  // the module of the routine it chains through is kept loaded; when that
  // module cannot be kept, the hook stays out.
  bool addBefore(TickHandler handler) noexcept;
  bool addAfter(TickHandler handler) noexcept;

  bool installed() const { return installed_; }

  // Puts the host's call back at the tick site, once, if the site still
  // calls the entry.
  void restore() noexcept;

 private:
  bool add(std::array<TickHandler, kTickHandlersPerList + 1>& list, TickHandler handler) noexcept;
  void installOnce() noexcept;

  RunningProcess& process_;
  TickPass& pass_;
  HostAddress (*entry_)();
  bool registered_ = false;
  bool installed_ = false;
  HostAddress site_ = 0;  // adjusted tick site
};

}  // namespace wardrift
