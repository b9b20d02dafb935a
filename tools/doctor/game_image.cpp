#include "tools/doctor/game_image.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "host/host_addresses.h"
#include "tools/common/whole_file.h"
#include "tools/doctor/hex_address.h"

namespace wardrift::doctor {
namespace {

// A Windows shortcut (.lnk) begins with its header size and its class ID; an
// internet shortcut (.url, as game stores put on the desktop) is text.
constexpr std::array<std::uint8_t, 20> kShortcutHeader = {
    0x4C, 0, 0, 0, 0x01, 0x14, 0x02, 0, 0, 0, 0, 0, 0xC0, 0, 0, 0, 0, 0, 0, 0x46};
constexpr std::string_view kInternetShortcut = "[InternetShortcut]";

template <typename Start>
bool beginsWith(std::span<const std::uint8_t> bytes, const Start& start) {
  return bytes.size() >= start.size() &&
         std::equal(start.begin(), start.end(), bytes.begin(),
                    [](auto a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; });
}

std::string whyNotRead(const WholeFile& file, const std::string& path) {
  switch (file.failure) {
    case WholeFile::Failure::kNone:
      break;
    case WholeFile::Failure::kOpen:
      return "cannot open " + path + ": " + file.reason;
    case WholeFile::Failure::kTooLarge:
      return path + " is larger than " + std::to_string(kMaxExecutableFileSize >> 20) +
             " MiB: not the game's executable";
    case WholeFile::Failure::kRead:
      return "cannot read " + path + ": " + file.reason;
  }
  return {};
}

GameImageRead otherProgram(std::string why) {
  return {PeImage{host::kImageBase, {}}, std::move(why), {}};
}

}  // namespace

GameImageRead gameImageOf(const std::string& path, std::span<const std::uint8_t> bytes) {
  if (beginsWith(bytes, kShortcutHeader) || beginsWith(bytes, kInternetShortcut)) {
    return {std::nullopt,
            {},
            path +
                " is a shortcut, not the game's program: drag the game's program itself (from "
                "the game's folder), or the game's folder, onto wardrift-doctor.exe"};
  }
  PeHeadersResult headers = readPeHeaders(bytes);
  if (headers.failure == PeFailure::kNot32Bit) return otherProgram(headers.error);
  if (headers.headers && headers.headers->base != host::kImageBase) {
    return otherProgram("a program made to load at " + hex32(headers.headers->base) +
                        ", where the game loads at " + hex32(host::kImageBase));
  }
  PeReadResult pe = readPeImage(bytes);
  if (!pe.image) return {std::nullopt, {}, path + ": " + pe.error};
  return {std::move(pe.image), {}, {}};
}

GameImageRead readGameImage(const std::string& path) {
  WholeFile file = readWholeFile(path, kMaxExecutableFileSize);
  if (file.failure != WholeFile::Failure::kNone) return {std::nullopt, {}, whyNotRead(file, path)};
  return gameImageOf(path, file.bytes);
}

}  // namespace wardrift::doctor
