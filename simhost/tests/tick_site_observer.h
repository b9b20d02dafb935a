// A module that looks at the tick site after the plug-in's end-of-process
// teardown (tick_site_observer.cpp): loaded with the program, before the
// plug-in, it is told of the process's end after it. When the site's bytes
// are not `expected` then, it says so and ends the process with exit code 3.
#pragma once

#include <cstdint>

extern "C" __declspec(dllexport) void observeTickSiteAtExit(std::uint32_t site,
                                                            const std::uint8_t* expected);
