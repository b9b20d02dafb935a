// The command line of wardrift-catalogue, read once into its options.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wardrift {

enum class ToolForm { kReport, kCheck, kWhy, kPicks, kDraw, kHelp, kVersion };

struct ToolOptions {
  ToolForm form = ToolForm::kReport;
  std::vector<std::string> files;  // none: the shop file beside the program, if any
  std::optional<std::string> itemTable;
  std::optional<std::uint32_t> itemCount;
  std::uint32_t drawCount = 0;
  std::uint32_t seed = 0;
  std::string whyName;                    // for kWhy
  bool json = false;                      // the report, --check or --why as one JSON object
  std::vector<std::string_view> ignored;  // for kCheck: codes accepted knowingly

  bool operator==(const ToolOptions&) const = default;
};

// Reads the arguments that follow the program name; an InputError (code
// W950) names the argument that is wrong. No arguments at all (a
// double-click) is the report on the shop file beside the program.
ToolOptions parseArguments(const std::vector<std::string>& args);

// A decimal number of 0 to 2^32 - 1: digits only, no sign, no spaces.
std::optional<std::uint32_t> parseUnsigned32(std::string_view text);

// --help's text, its slot list from the plug-in's table.
std::string usageText();

}  // namespace wardrift
