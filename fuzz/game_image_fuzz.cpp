// The doctor's first look at the file given as the game's executable, on
// arbitrary bytes: a shortcut, a program that cannot be the game, an image of
// the game laid out, or an error naming the file. Reading outside the input
// is caught by the sanitizer; a broken invariant aborts.
#include <cstdint>
#include <span>
#include <string>

#include "host/host_addresses.h"
#include "shop_input.h"
#include "tools/common/codes.h"
#include "tools/doctor/doctor_error.h"
#include "tools/doctor/game_image.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace wardrift;
  using fuzz::require;
  const std::string path = "GAME\\game.exe";
  try {
    doctor::GameImage read = doctor::gameImageOf(path, std::span<const std::uint8_t>(data, size));
    require(read.image.base == host::kImageBase, "an image stands at the game's base");
    if (!read.otherProgram.empty()) {
      require(read.image.bytes.empty(), "another program has nothing at the game's addresses");
      require(read.otherProgram.find('\n') == std::string::npos,
              "why it is not the game is one line");
    } else {
      require(!read.image.bytes.empty() && read.image.bytes.size() <= doctor::kMaxImageSize,
              "the game's image has a plausible size");
    }
  } catch (const doctor::DoctorError& error) {
    require(error.finding.place.file == path, "a refused file is named");
    require(!codeTitle(error.finding.code).empty(), "a refused file gets a known code");
  }
  return 0;
}
