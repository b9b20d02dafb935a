#include "tools/doctor/pe_image.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "host/host_addresses.h"
#include "tools/doctor/little_endian_bytes.h"

namespace wardrift::doctor {
namespace {

// The fields of the PE format that the reader uses, as byte offsets from the
// start of the structure that holds them. All values are little-endian.
namespace dos_header {
inline constexpr std::uint64_t kMagic = 0x00;           // "MZ"
inline constexpr std::uint64_t kPeHeaderOffset = 0x3C;  // e_lfanew, 32 bits
inline constexpr std::uint64_t kSize = 0x40;
}  // namespace dos_header

inline constexpr char kPeSignature[4] = {'P', 'E', '\0', '\0'};

// Follows the PE signature.
namespace file_header {
inline constexpr std::uint64_t kMachine = 0;                // 16 bits
inline constexpr std::uint64_t kNumberOfSections = 2;       // 16 bits
inline constexpr std::uint64_t kSizeOfOptionalHeader = 16;  // 16 bits
inline constexpr std::uint64_t kCharacteristics = 18;       // 16 bits
inline constexpr std::uint64_t kSize = 20;
inline constexpr std::uint16_t kMachineI386 = 0x14C;
inline constexpr std::uint16_t kCharacteristicDll = 0x2000;
}  // namespace file_header

// Follows the file header; the PE32 layout.
namespace optional_header {
inline constexpr std::uint64_t kMagic = 0;              // 16 bits
inline constexpr std::uint64_t kImageBase = 28;         // 32 bits
inline constexpr std::uint64_t kSectionAlignment = 32;  // 32 bits
inline constexpr std::uint64_t kSizeOfImage = 56;       // 32 bits
inline constexpr std::uint64_t kSizeOfHeaders = 60;     // 32 bits
inline constexpr std::uint64_t kSizeRead = 64;          // the fields above and all before them
inline constexpr std::uint64_t kNumberOfDataDirectories = 92;  // 32 bits
// In PE32 the directories start at 96 and take 8 bytes each, so entry 2 stands at 112.
inline constexpr std::uint64_t kResourceTable = 96 + 2 * 8;    // data directory 2: RVA, size
inline constexpr std::uint64_t kResourceTableIndex = 2;
inline constexpr std::uint16_t kMagicPe32 = 0x10B;
inline constexpr std::uint16_t kMagicPe32Plus = 0x20B;
}  // namespace optional_header

// One entry of the section table, which follows the optional header.
namespace section_header {
inline constexpr std::uint64_t kName = 0;  // 8 bytes, NUL-padded
inline constexpr std::uint64_t kNameSize = 8;
inline constexpr std::uint64_t kVirtualSize = 8;
inline constexpr std::uint64_t kVirtualAddress = 12;  // relative to the image base
inline constexpr std::uint64_t kSizeOfRawData = 16;
inline constexpr std::uint64_t kPointerToRawData = 20;  // offset in the file
inline constexpr std::uint64_t kSize = 40;
}  // namespace section_header

// Both values are widened to unsigned long long, so a format must use the ll length for them; one
// that names fewer than two leaves the rest unused. Text beyond 159 characters is cut.
std::string formatted(const char* format, std::uint64_t a = 0, std::uint64_t b = 0) {
  char line[160];
  std::snprintf(line, sizeof line, format, static_cast<unsigned long long>(a),
                static_cast<unsigned long long>(b));
  return line;
}

PeHeadersResult failure(PeFailure kind, const char* format, std::uint64_t a = 0,
                        std::uint64_t b = 0) {
  return {std::nullopt, kind, formatted(format, a, b)};
}

PeHeadersResult damaged(const char* format, std::uint64_t a = 0, std::uint64_t b = 0) {
  return failure(PeFailure::kDamaged, format, a, b);
}

std::string sectionLabel(std::uint64_t index, const std::string& name) {
  return "section " + std::to_string(index + 1) + " (" + name + ")";
}

PeHeadersResult sectionFailure(std::uint64_t index, const std::string& name,
                               const std::string& what) {
  return {std::nullopt, PeFailure::kDamaged, sectionLabel(index, name) + " " + what};
}

// The memory page of 32-bit Windows: the loader maps whole pages.
inline constexpr std::uint64_t kPageSize = 0x1000;

// Where the image may end at most: its last byte mapped (that of the headers,
// or of the last section), rounded up to the section alignment, or to a page
// when that is smaller or no power of two.
std::uint64_t describedImageEnd(std::uint64_t lastByte, std::uint32_t sectionAlignment) {
  bool powerOfTwo = sectionAlignment != 0 && (sectionAlignment & (sectionAlignment - 1)) == 0;
  std::uint64_t alignment =
      powerOfTwo ? std::max<std::uint64_t>(sectionAlignment, kPageSize) : kPageSize;
  return (lastByte + alignment - 1) / alignment * alignment;
}

// A section name fit for a one-line message: printable ASCII, others as '?'.
std::string sectionName(const std::uint8_t* field) {
  std::string name;
  // An eight-character name fills the field and has no NUL, so the count must end the loop too.
  for (std::uint64_t i = 0; i < section_header::kNameSize && field[i] != 0; ++i) {
    name += field[i] >= 0x20 && field[i] < 0x7F ? static_cast<char>(field[i]) : '?';
  }
  return name;
}

}  // namespace

PeHeadersResult readPeHeaders(std::span<const std::uint8_t> bytes) {
  LittleEndianBytes file(bytes);
  if (!file.holds(dos_header::kMagic, 2) || file.part(dos_header::kMagic, 2)[0] != 'M' ||
      file.part(dos_header::kMagic, 2)[1] != 'Z') {
    return failure(PeFailure::kNotAProgram, "not a Windows executable: no MZ header");
  }
  if (!file.holds(0, dos_header::kSize))
    return damaged("truncated: the file ends in its DOS header");

  std::uint64_t peHeader = file.u32(dos_header::kPeHeaderOffset);
  std::uint64_t fileHeader = peHeader + sizeof kPeSignature;
  std::uint64_t optionalHeader = fileHeader + file_header::kSize;
  if (!file.holds(peHeader, optionalHeader - peHeader)) {
    return damaged("truncated: the PE header at offset 0x%llX lies outside the file", peHeader);
  }
  if (std::memcmp(file.part(peHeader, sizeof kPeSignature).data(), kPeSignature,
                  sizeof kPeSignature) != 0) {
    return failure(PeFailure::kNotAProgram, "not a PE image: no PE signature at offset 0x%llX",
                   peHeader);
  }
  std::uint16_t machine = file.u16(fileHeader + file_header::kMachine);
  if (machine != file_header::kMachineI386) {
    return failure(PeFailure::kNot32Bit,
                   "a program for another processor, or a 64-bit one (machine 0x%llX): "
                   "the game is a 32-bit x86 program (0x14C)",
                   machine);
  }

  std::uint16_t optionalSize = file.u16(fileHeader + file_header::kSizeOfOptionalHeader);
  if (optionalSize < optional_header::kSizeRead) {
    return damaged("not a PE image: its optional header has only %llu bytes", optionalSize);
  }
  if (!file.holds(optionalHeader, optionalSize)) {
    return damaged("truncated: the optional header lies outside the file");
  }
  std::uint16_t magic = file.u16(optionalHeader + optional_header::kMagic);
  if (magic == optional_header::kMagicPe32Plus) {
    return failure(PeFailure::kNot32Bit, "not a 32-bit image: it is a 64-bit (PE32+) image");
  }
  if (magic != optional_header::kMagicPe32) {
    return damaged("not a PE image: optional header magic 0x%llX", magic);
  }
  PeHeaders headers{
      (file.u16(fileHeader + file_header::kCharacteristics) & file_header::kCharacteristicDll) != 0,
      file.u32(optionalHeader + optional_header::kImageBase),
      file.u32(optionalHeader + optional_header::kSizeOfImage),
      file.u32(optionalHeader + optional_header::kSizeOfHeaders),
      0,
      0,
      {}};
  if (optionalSize >= optional_header::kResourceTable + 8 &&
      file.u32(optionalHeader + optional_header::kNumberOfDataDirectories) >
          optional_header::kResourceTableIndex) {
    headers.resourcesAddress = file.u32(optionalHeader + optional_header::kResourceTable);
    headers.resourcesSize = file.u32(optionalHeader + optional_header::kResourceTable + 4);
  }

  if (headers.imageSize == 0 || headers.imageSize > kMaxImageSize) {
    return damaged("implausible image size 0x%llX (at most 0x%llX is laid out)", headers.imageSize,
                   kMaxImageSize);
  }

  std::uint64_t sectionCount = file.u16(fileHeader + file_header::kNumberOfSections);
  std::uint64_t table = optionalHeader + optionalSize;
  if (!file.holds(table, sectionCount * section_header::kSize)) {
    return damaged("truncated: the table of %llu sections lies outside the file", sectionCount);
  }
  // The loader maps the headers, then each section above the one before it:
  // sections out of that order, or overlapping in memory, are no image. Each
  // byte of the image then comes from one place at most, so laying it out
  // costs no more than its size, however many sections there are.
  std::uint64_t mappedEnd = headers.headersSize;
  for (std::uint64_t i = 0; i < sectionCount; ++i) {
    std::uint64_t entry = table + i * section_header::kSize;
    PeSection s{
        sectionName(file.part(entry + section_header::kName, section_header::kNameSize).data()),
        file.u32(entry + section_header::kVirtualAddress),
        file.u32(entry + section_header::kVirtualSize),
        file.u32(entry + section_header::kPointerToRawData),
        file.u32(entry + section_header::kSizeOfRawData)};
    if (s.virtualSpan == 0) s.virtualSpan = s.rawSize;
    if (s.rawSize != 0 && !file.holds(s.rawOffset, s.rawSize)) {
      return sectionFailure(i, s.name, "has raw data outside the file");
    }
    if (std::uint64_t{s.virtualAddress} + s.virtualSpan > headers.imageSize) {
      return sectionFailure(i, s.name, "lies outside the image");
    }
    if (s.virtualAddress < mappedEnd) {
      if (i == 0) return sectionFailure(i, s.name, "overlaps the headers in memory");
      const PeSection& before = headers.sections.back();
      return sectionFailure(
          i, s.name,
          std::string(s.virtualAddress < before.virtualAddress ? "comes before " : "overlaps ") +
              sectionLabel(i - 1, before.name) + " in memory");
    }
    mappedEnd = std::uint64_t{s.virtualAddress} + s.virtualSpan;
    headers.sections.push_back(std::move(s));
  }
  std::uint64_t describedEnd =
      describedImageEnd(mappedEnd, file.u32(optionalHeader + optional_header::kSectionAlignment));
  if (headers.imageSize > describedEnd) {
    return damaged("an image of 0x%llX bytes, but its headers and sections end at 0x%llX",
                   headers.imageSize, mappedEnd);
  }
  return {std::move(headers), PeFailure::kNone, {}};
}

std::optional<std::uint32_t> fileOffsetOf(const PeHeaders& headers, std::uint32_t address,
                                          std::uint32_t size) {
  for (const PeSection& s : headers.sections) {
    std::uint64_t from = s.virtualAddress;
    // Zero fill has no place in the file, and raw data beyond the virtual span has no address. For
    // a section at 0x1000 with raw offset 0x400 and both sizes 0x200, address 0x1010 gives 0x410,
    // while 16 bytes at 0x11F8 end at 0x1208 and are not found.
    std::uint64_t held = std::min(s.rawSize, s.virtualSpan);
    if (address >= from && std::uint64_t{address} + size <= from + held) {
      return static_cast<std::uint32_t>(s.rawOffset + (address - from));
    }
  }
  return std::nullopt;
}

PeReadResult readPeImage(std::span<const std::uint8_t> bytes) {
  PeHeadersResult read = readPeHeaders(bytes);
  if (!read.headers) return {std::nullopt, read.error};
  const PeHeaders& headers = *read.headers;
  // The sections are copied without applying relocations, so an image meant for another base is
  // refused.
  if (headers.base != host::kImageBase) {
    return {std::nullopt, formatted("preferred image base 0x%08llX, the game's is 0x%08llX",
                                    headers.base, host::kImageBase)};
  }

  PeImage image{headers.base, std::vector<std::uint8_t>(headers.imageSize, 0)};
  // readPeHeaders does not check headersSize, so it is cut here to what the file has and the image
  // can hold.
  std::uint64_t headerSize =
      std::min<std::uint64_t>({headers.headersSize, bytes.size(), headers.imageSize});
  std::copy_n(bytes.begin(), headerSize, image.bytes.begin());
  // Sections go over the headers in table order, so where ranges overlap the later copy wins.
  for (const PeSection& s : headers.sections) {
    if (s.rawSize == 0) continue;  // its raw offset may be anything
    // Raw data padded beyond the virtual span is left out: raw size 0x200 with span 0x180 copies
    // 0x180 bytes. The rest of a span longer than its raw data keeps the zeros of the allocation.
    std::copy_n(bytes.begin() + s.rawOffset, std::min(s.rawSize, s.virtualSpan),
                image.bytes.begin() + s.virtualAddress);
  }
  return {std::move(image), {}};
}

}  // namespace wardrift::doctor
