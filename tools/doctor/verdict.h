// What the plug-in will do in this copy of the game: the verdicts, in the
// order they weigh.
#pragma once

#include <array>
#include <string_view>

#include "tools/doctor/named_values.h"

namespace wardrift::doctor {

// From the lightest to the heaviest: the verdict of a copy is the heaviest
// that any of its checks leads to. The game's code weighs most, since
// installing the plug-in mends nothing there: not the game, then no tick
// (without the frame hook nothing ever happens), then no re-dress; then the
// install; last the shop file, which leaves the default outfit.
enum class Verdict {
  kReady,         // the player will be re-dressed after each watched call
  kDefaultsOnly,  // the player will be re-dressed, but only ever in the default outfit
  kNotInstalled,  // no copy of the plug-in the game can load, or no loader to load it
  kNoRedress,     // the watched call was not found: no countdown is ever armed
  kNoTick,        // the tick hook won't install: no countdown ever runs down
  kNotTheGame,    // no known build and neither code site as the game has it
};

// As the JSON report writes them; each is also the id of the verdict's
// sentence, the report's first line.
inline constexpr std::array<Named<Verdict>, 6> kVerdictNames = {{
    {Verdict::kReady, "ready"},
    {Verdict::kDefaultsOnly, "defaults-only"},
    {Verdict::kNotInstalled, "not-installed"},
    {Verdict::kNoRedress, "no-redress"},
    {Verdict::kNoTick, "no-tick"},
    {Verdict::kNotTheGame, "not-the-game"},
}};

// 0 ready; 1 the plug-in will not re-dress, or only in the default outfit;
// 2 not the game.
int exitCodeOf(Verdict verdict);

}  // namespace wardrift::doctor
