#include "tools/doctor/game_image.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "host/host_addresses.h"
#include "tools/common/codes.h"
#include "tools/common/open_failure.h"
#include "tools/common/whole_file.h"
#include "tools/doctor/doctor_error.h"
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

// Why the file could not be opened, as it is: held open and not permitted
// are the player's to mend; any other reason is the system's.
Message notOpened(const std::string& path, const std::string& reason) {
  switch (whyNotReadable(path)) {
    case OpenFailure::kHeldOpen:
      return {"program-held-open", {{"path", path}}};
    case OpenFailure::kNoPermission:
      return {"program-no-permission", {{"path", path}}};
    default:
      return {"cannot-open", {{"path", path}, {"reason", reason}}};
  }
}

// The file as read, or the error that says why it could not be.
void requireRead(const WholeFile& file, const std::string& path) {
  switch (file.failure) {
    case WholeFile::Failure::kNone:
      return;
    case WholeFile::Failure::kOpen:
      throw doctorError(code::kCannotOpen, notOpened(path, file.reason), path,
                        {{"reason", file.reason}});
    case WholeFile::Failure::kTooLarge:
      throw doctorError(
          code::kTooLargeForTheGame,
          {"too-large", {{"path", path}, {"most", std::to_string(kMaxExecutableFileSize >> 20)}}},
          path);
    case WholeFile::Failure::kRead:
      throw doctorError(code::kCannotOpen,
                        {"cannot-read", {{"path", path}, {"reason", file.reason}}}, path);
  }
}

// A Windows program's headers that cannot be read: no program at all, or a
// damaged one; what is wrong in the details.
DoctorError notReadable(PeFailure failure, const std::string& error, const std::string& path) {
  bool program = failure != PeFailure::kNotAProgram;
  return doctorError(program ? code::kDamagedProgram : code::kNotAWindowsProgram,
                     {program ? "damaged-program" : "not-a-windows-program", {{"path", path}}},
                     path, {{"reason", error}});
}

GameImage otherProgram(std::string why) {
  return {PeImage{host::kImageBase, {}}, std::move(why)};
}

}  // namespace

GameImage gameImageOf(const std::string& path, std::span<const std::uint8_t> bytes) {
  if (beginsWith(bytes, kShortcutHeader) || beginsWith(bytes, kInternetShortcut)) {
    throw doctorError(code::kShortcut, {"shortcut", {{"path", path}}}, path);
  }
  PeHeadersResult headers = readPeHeaders(bytes);
  if (headers.failure == PeFailure::kNot32Bit) return otherProgram(headers.error);
  if (headers.headers && headers.headers->base != host::kImageBase) {
    return otherProgram("a program made to load at " + hex32(headers.headers->base) +
                        ", where the game loads at " + hex32(host::kImageBase));
  }
  PeReadResult pe = readPeImage(bytes);
  if (!pe.image) throw notReadable(headers.failure, pe.error, path);
  return {std::move(*pe.image), {}};
}

GameImage readGameImage(const std::string& path) {
  WholeFile file = readWholeFile(path, kMaxExecutableFileSize);
  requireRead(file, path);
  return gameImageOf(path, file.bytes);
}

}  // namespace wardrift::doctor
