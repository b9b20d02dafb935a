// Test helpers: small PE executables written in memory, and a stand-in for
// the game's executable holding only the bytes the doctor reads.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/host_game.h"

namespace wardrift::doctor::testing_support {

// Where the writer puts each header in the file, and the offsets of the
// fields that tests break on purpose.
namespace layout {
inline constexpr std::size_t kPeHeaderOffsetField = 0x3C;
inline constexpr std::size_t kPeHeader = 0x40;
inline constexpr std::size_t kFileHeader = kPeHeader + 4;
inline constexpr std::size_t kMachine = kFileHeader + 0;
inline constexpr std::size_t kNumberOfSections = kFileHeader + 2;
inline constexpr std::size_t kSizeOfOptionalHeader = kFileHeader + 16;
inline constexpr std::size_t kCharacteristics = kFileHeader + 18;
inline constexpr std::size_t kOptionalHeader = kFileHeader + 20;
inline constexpr std::size_t kOptionalHeaderSize = 224;  // PE32 with 16 data directories
inline constexpr std::size_t kMagic = kOptionalHeader + 0;
inline constexpr std::size_t kImageBase = kOptionalHeader + 28;
inline constexpr std::size_t kSectionAlignment = kOptionalHeader + 32;
inline constexpr std::size_t kSizeOfImage = kOptionalHeader + 56;
inline constexpr std::size_t kSizeOfHeaders = kOptionalHeader + 60;
inline constexpr std::size_t kNumberOfDataDirectories = kOptionalHeader + 92;
inline constexpr std::size_t kResourceTable = kOptionalHeader + 112;
inline constexpr std::size_t kSectionTable = kOptionalHeader + kOptionalHeaderSize;
inline constexpr std::size_t kSectionHeaderSize = 40;
// Within one section header.
inline constexpr std::size_t kVirtualSize = 8;
inline constexpr std::size_t kVirtualAddress = 12;
inline constexpr std::size_t kSizeOfRawData = 16;
inline constexpr std::size_t kPointerToRawData = 20;
}  // namespace layout

struct SectionBlueprint {
  std::string name;
  std::uint32_t virtualAddress;  // relative to the image base
  std::uint32_t virtualSize;     // 0: as large as the raw data
  std::vector<std::uint8_t> raw;
};

inline constexpr std::uint16_t kDllCharacteristic = 0x2000;

struct PeBlueprint {
  std::uint16_t machine = 0x14C;
  std::uint16_t characteristics = 0;
  std::uint16_t magic = 0x10B;
  std::uint32_t imageBase = 0x400000;
  std::uint32_t sectionAlignment = 0x1000;
  std::uint32_t sizeOfImage = 0;       // 0: up to the end of the last section, page-rounded
  std::uint32_t resourcesAddress = 0;  // the resource table's place, relative to the base
  std::uint32_t resourcesSize = 0;
  std::vector<SectionBlueprint> sections;
};

// A version resource as the resource compiler writes it: the fixed file
// version, and a string table with the company's and the product's name, each
// when there is one.
std::vector<std::uint8_t> versionResource(std::uint16_t major, std::uint16_t minor,
                                          std::uint16_t patch, const std::string& companyName,
                                          const std::string& productName = "");

// A resource section at `virtualAddress` holding `resource` as the version
// resource, and a blueprint's resource table set to it.
SectionBlueprint resourceSection(std::uint32_t virtualAddress,
                                 const std::vector<std::uint8_t>& resource);
void addResources(PeBlueprint& blueprint, SectionBlueprint section);

// A 32-bit DLL with a version resource; 64-bit when `machine` says so.
std::vector<std::uint8_t> libraryFile(const std::string& version = "0.1.0",
                                      const std::string& companyName = "The Wardrift developers",
                                      std::uint16_t machine = 0x14C,
                                      const std::string& productName = "");

// Wardrift's library as its build makes it: its version resource names the
// product Wardrift.
std::vector<std::uint8_t> wardriftLibrary(const std::string& version = "0.1.0");

// The file: headers, then every section's raw data in order, the last one
// ending the file.
std::vector<std::uint8_t> writePe(const PeBlueprint& blueprint);

// The headers of an executable of `count` sections, each of them the whole
// image after the headers, all from the same raw data: the file is
// `imageSize` bytes long, all but these headers zero (on disk, a sparse file
// holding only them).
std::vector<std::uint8_t> sectionsOverAndOver(std::uint16_t count, std::uint32_t imageSize);

void poke16(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint16_t value);
void poke32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value);

// The game's executable in miniature: sections holding the build signature,
// the tick site and the scan region (with the four bytes after it), all else
// zero. By default build 1001 with a call at the tick site and no watched call.
class HostExecutable {
 public:
  HostExecutable();

  void put(HostAddress at, const std::vector<std::uint8_t>& bytes);
  void putSignature(std::uint32_t signature);
  void putCall(HostAddress at, HostAddress target);

  PeBlueprint blueprint() const { return blueprint_; }
  std::vector<std::uint8_t> bytes() const { return writePe(blueprint_); }

 private:
  PeBlueprint blueprint_;
};

}  // namespace wardrift::doctor::testing_support
