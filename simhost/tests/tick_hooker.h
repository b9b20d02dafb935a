// Another plug-in that hooks the tick site before Wardrift, as a plug-in of
// the same kind does (tick_hooker.cpp): the site's call then leads to its own
// entry, which counts the pass and calls what the site called before. When it
// is unloaded it puts the site's bytes back, in one of two ways.
#pragma once

#include <cstdint>

// The careful way puts them back only while the site still calls its entry;
// the plain way puts them back whatever stands there.
enum class TickUnhooking : std::uint32_t { kCareful, kPlain };

// The module's two exports, looked up by name: the program loads and frees
// it at run time, as a plug-in loader does.
using HookTickSite = void (*)(std::uint32_t site, TickUnhooking unhooking);
inline constexpr char kHookTickSite[] = "hookTickSite";
using HookedPasses = std::uint32_t (*)();
inline constexpr char kHookedPasses[] = "hookedPasses";
