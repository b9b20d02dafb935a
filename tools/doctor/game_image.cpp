#include "tools/doctor/game_image.h"

#include "tools/common/whole_file.h"

namespace wardrift::doctor {
namespace {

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

}  // namespace

GameImageRead readGameImage(const std::string& path) {
  WholeFile file = readWholeFile(path, kMaxExecutableFileSize);
  if (file.failure != WholeFile::Failure::kNone) return {std::nullopt, whyNotRead(file, path)};
  PeReadResult pe = readPeImage(file.bytes);
  if (!pe.image) return {std::nullopt, path + ": " + pe.error};
  return {std::move(pe.image), {}};
}

}  // namespace wardrift::doctor
