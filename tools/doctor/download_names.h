// The names that downloads and File Explorer make of a file's own: a second
// download's " (1)", a copy's " - Copy", and an extension after the real one
// that Explorer hides by default (".txt" after "dinput8.dll").
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wardrift::doctor {

struct MeantName {
  std::string name;             // the name the file was given before: "dinput8.dll"
  std::string hiddenExtension;  // ".txt" of "dinput8.dll.txt"; empty when there is none
};

// The name `name` was made from, when it is one such name; none for a name
// that is its own.
std::optional<MeantName> meantName(std::string_view name);

}  // namespace wardrift::doctor
