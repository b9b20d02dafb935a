// The host executable laid out as the Windows loader lays it out: every
// section's raw data at its virtual address, zero-filled beyond its raw size.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "host/host_game.h"

namespace wardrift::doctor {

// The largest image the reader takes. The game's own image is far
// smaller; a header claiming more is broken or not the game.
inline constexpr std::uint32_t kMaxImageSize = 128u << 20;

struct PeSection {
  std::string name;
  std::uint32_t virtualAddress;
  std::uint32_t virtualSpan;  // VirtualSize, or the raw size when that is 0
  std::uint32_t rawOffset;
  std::uint32_t rawSize;
};

// The headers of a 32-bit x86 PE file as a loader maps them: every section's
// raw data within the file, the sections in the order of their addresses and
// apart in memory, all within an image no larger than they and the headers
// make it.
struct PeHeaders {
  bool isDll;
  HostAddress base;  // the preferred image base
  std::uint32_t imageSize;
  std::uint32_t headersSize;
  std::uint32_t resourcesAddress;  // of the resource table, relative to the base; 0: none
  std::uint32_t resourcesSize;
  std::vector<PeSection> sections;
};

enum class PeFailure {
  kNone,
  kNotAProgram,  // no MZ header or no PE signature: not a Windows program at all
  kNot32Bit,     // a Windows program for another processor, such as a 64-bit one
  kDamaged,      // a 32-bit x86 program whose headers are cut or contradict themselves
};

struct PeHeadersResult {
  std::optional<PeHeaders> headers;
  PeFailure failure = PeFailure::kNone;
  std::string error;  // one line, when there are no headers
};

// Every offset taken from the file is checked against the file's and the
// image's size before it is used.
PeHeadersResult readPeHeaders(std::span<const std::uint8_t> file);

// Where the `size` bytes at `address` (relative to the base) stand in the
// file; none when no section's raw data holds them all.
std::optional<std::uint32_t> fileOffsetOf(const PeHeaders& headers, std::uint32_t address,
                                          std::uint32_t size);

struct PeImage {
  HostAddress base;                 // the preferred image base
  std::vector<std::uint8_t> bytes;  // SizeOfImage bytes, from `base` on
};

struct PeReadResult {
  std::optional<PeImage> image;
  std::string error;  // one line, when there is no image
};

// Reads a 32-bit x86 PE image whose preferred base is the host's 0x400000.
PeReadResult readPeImage(std::span<const std::uint8_t> file);

}  // namespace wardrift::doctor
