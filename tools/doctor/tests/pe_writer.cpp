#include "pe_writer.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "host/host_addresses.h"
#include "kits/x86_code.h"

namespace wardrift::doctor::testing_support {

// Little-endian, low byte first. The vector must already reach past both bytes: at() throws rather
// than growing it.
void poke16(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint16_t value) {
  bytes.at(at) = static_cast<std::uint8_t>(value);
  bytes.at(at + 1) = static_cast<std::uint8_t>(value >> 8);
}

// Low half first, so 0x12345678 is stored as 78 56 34 12.
void poke32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
  poke16(bytes, at, static_cast<std::uint16_t>(value));
  poke16(bytes, at + 2, static_cast<std::uint16_t>(value >> 16));
}

std::vector<std::uint8_t> writePe(const PeBlueprint& blueprint) {
  std::size_t headersEnd =
      layout::kSectionTable + blueprint.sections.size() * layout::kSectionHeaderSize;
  std::size_t fileSize = headersEnd;
  std::uint32_t imageEnd = 0x1000;
  for (const SectionBlueprint& s : blueprint.sections) {
    fileSize += s.raw.size();
    std::uint32_t span =
        s.virtualSize != 0 ? s.virtualSize : static_cast<std::uint32_t>(s.raw.size());
    imageEnd = std::max(imageEnd, (s.virtualAddress + span + 0xFFF) & ~0xFFFu);
  }

  std::vector<std::uint8_t> bytes(fileSize, 0);
  bytes[0] = 'M';
  bytes[1] = 'Z';
  poke32(bytes, layout::kPeHeaderOffsetField, layout::kPeHeader);
  bytes[layout::kPeHeader] = 'P';
  bytes[layout::kPeHeader + 1] = 'E';
  poke16(bytes, layout::kMachine, blueprint.machine);
  poke16(bytes, layout::kNumberOfSections, static_cast<std::uint16_t>(blueprint.sections.size()));
  poke16(bytes, layout::kSizeOfOptionalHeader, layout::kOptionalHeaderSize);
  poke16(bytes, layout::kCharacteristics, blueprint.characteristics);
  poke16(bytes, layout::kMagic, blueprint.magic);
  poke32(bytes, layout::kNumberOfDataDirectories, 16);
  poke32(bytes, layout::kResourceTable, blueprint.resourcesAddress);
  poke32(bytes, layout::kResourceTable + 4, blueprint.resourcesSize);
  poke32(bytes, layout::kImageBase, blueprint.imageBase);
  poke32(bytes, layout::kSectionAlignment, blueprint.sectionAlignment);
  poke32(bytes, layout::kSizeOfImage,
         blueprint.sizeOfImage != 0 ? blueprint.sizeOfImage : imageEnd);
  poke32(bytes, layout::kSizeOfHeaders, static_cast<std::uint32_t>(headersEnd));

  std::size_t raw = headersEnd;
  for (std::size_t i = 0; i < blueprint.sections.size(); ++i) {
    const SectionBlueprint& s = blueprint.sections[i];
    std::size_t header = layout::kSectionTable + i * layout::kSectionHeaderSize;
    std::copy_n(s.name.begin(), std::min<std::size_t>(s.name.size(), 8), bytes.begin() + header);
    poke32(bytes, header + layout::kVirtualSize, s.virtualSize);
    poke32(bytes, header + layout::kVirtualAddress, s.virtualAddress);
    poke32(bytes, header + layout::kSizeOfRawData, static_cast<std::uint32_t>(s.raw.size()));
    poke32(bytes, header + layout::kPointerToRawData, static_cast<std::uint32_t>(raw));
    std::copy(s.raw.begin(), s.raw.end(), bytes.begin() + raw);
    raw += s.raw.size();
  }
  return bytes;
}

std::vector<std::uint8_t> sectionsOverAndOver(std::uint16_t count, std::uint32_t imageSize) {
  PeBlueprint blueprint;
  blueprint.sections.assign(count, {".all", 0, 0, {}});
  blueprint.sizeOfImage = imageSize;
  std::vector<std::uint8_t> headers = writePe(blueprint);
  auto start = static_cast<std::uint32_t>((headers.size() + 0xFFF) & ~std::size_t{0xFFF});
  for (std::size_t i = 0; i < count; ++i) {
    std::size_t header = layout::kSectionTable + i * layout::kSectionHeaderSize;
    poke32(headers, header + layout::kVirtualAddress, start);
    poke32(headers, header + layout::kVirtualSize, imageSize - start);
    poke32(headers, header + layout::kPointerToRawData, start);
    poke32(headers, header + layout::kSizeOfRawData, imageSize - start);
  }
  return headers;
}

namespace {

// Rounds the size up to a multiple of 4 (5 becomes 8, 8 stays). It counts from the start of this
// vector, so the result is aligned in the file only if the vector itself lands on such a boundary.
void pad4(std::vector<std::uint8_t>& bytes) {
  bytes.resize((bytes.size() + 3) & ~std::size_t{3}, 0);
}

// Widens each char with a zero high byte, which is right for ASCII only, and ends with a 16-bit
// zero.
void appendUtf16(std::vector<std::uint8_t>& bytes, const std::string& ascii) {
  for (char c : ascii) {
    bytes.push_back(static_cast<std::uint8_t>(c));
    bytes.push_back(0);
  }
  bytes.insert(bytes.end(), {0, 0});
}

// One node: length, value length, type, key, value, then the nodes in it.
std::vector<std::uint8_t> versionNode(const std::string& key,
                                      const std::vector<std::uint8_t>& value, bool text,
                                      const std::vector<std::uint8_t>& children) {
  // Room for the three 16-bit header fields, filled in last because the length covers the value
  // and the children. "CompanyName" takes 6 + 24 = 30 bytes, and the padding puts its value at 32.
  std::vector<std::uint8_t> node(6, 0);
  appendUtf16(node, key);
  pad4(node);
  node.insert(node.end(), value.begin(), value.end());
  pad4(node);
  node.insert(node.end(), children.begin(), children.end());
  poke16(node, 0, static_cast<std::uint16_t>(node.size()));
  // Text counts in 16-bit units including the terminator, binary in bytes: "Wardrift" is 18 bytes
  // and gives 9, the fixed block gives 52.
  poke16(node, 2, static_cast<std::uint16_t>(text ? value.size() / 2 : value.size()));
  poke16(node, 4, text ? 1 : 0);
  return node;
}

}  // namespace

std::vector<std::uint8_t> versionResource(std::uint16_t major, std::uint16_t minor,
                                          std::uint16_t patch, const std::string& companyName,
                                          const std::string& productName) {
  std::vector<std::uint8_t> fixed(52, 0);
  // The signature and structure version that open a VS_FIXEDFILEINFO.
  poke32(fixed, 0, 0xFEEF04BD);
  poke32(fixed, 4, 0x10000);
  // The file version, two 16-bit parts to a word: 1.2.3 gives 0x00010002 and 0x00030000, the
  // fourth part staying 0. Widening first keeps a large part from overflowing a signed int in the
  // shift.
  poke32(fixed, 8, std::uint32_t{major} << 16 | minor);
  poke32(fixed, 12, std::uint32_t{patch} << 16);
  std::vector<std::uint8_t> texts;
  for (const auto& [key, text] :
       {std::pair{"CompanyName", companyName}, {"ProductName", productName}}) {
    // An empty text leaves its key out altogether; if both are empty, the resource has no
    // StringFileInfo block.
    if (text.empty()) continue;
    std::vector<std::uint8_t> value;
    appendUtf16(value, text);
    std::vector<std::uint8_t> node = versionNode(key, value, true, {});
    // Padding goes before each node, not after, so the next one starts aligned and no padding
    // trails the last.
    pad4(texts);
    texts.insert(texts.end(), node.begin(), node.end());
  }
  std::vector<std::uint8_t> strings;
  if (!texts.empty()) {
    strings = versionNode("StringFileInfo", {}, true, versionNode("040904B0", {}, true, texts));
  }
  return versionNode("VS_VERSION_INFO", fixed, false, strings);
}

SectionBlueprint resourceSection(std::uint32_t virtualAddress,
                                 const std::vector<std::uint8_t>& resource) {
  // Three directories of one entry each (type, name, language), then the
  // data entry and the data.
  std::vector<std::uint8_t> raw(88, 0);
  // Each row is an id and an offset from the start of the section. The top bit marks a further
  // directory, at 24 and then 48; the last offset, 72, lacks it and leads to the data entry. Type
  // 16 is a version resource.
  const std::uint32_t entries[3][2] = {{16, 0x80000000u | 24}, {1, 0x80000000u | 48}, {0x409, 72}};
  for (std::size_t level = 0; level < 3; ++level) {
    // 16 bytes of directory header plus one 8-byte entry make 24; the count of id entries stands
    // at offset 14.
    std::size_t directory = level * 24;
    poke16(raw, directory + 14, 1);
    poke32(raw, directory + 16, entries[level][0]);
    poke32(raw, directory + 20, entries[level][1]);
  }
  // Unlike the offsets above, this is an address in the image, so the section must be placed at
  // the `virtualAddress` given here. The data begins at 3 * 24 + 16 = 88.
  poke32(raw, 72, virtualAddress + 88);
  poke32(raw, 76, static_cast<std::uint32_t>(resource.size()));
  raw.insert(raw.end(), resource.begin(), resource.end());
  return {".rsrc", virtualAddress, 0, raw};
}

// The blueprint points at the very start of the section, so its raw data must open with the root
// directory. Address and size are read before the move empties it.
void addResources(PeBlueprint& blueprint, SectionBlueprint section) {
  blueprint.resourcesAddress = section.virtualAddress;
  blueprint.resourcesSize = static_cast<std::uint32_t>(section.raw.size());
  blueprint.sections.push_back(std::move(section));
}

std::vector<std::uint8_t> libraryFile(const std::string& version, const std::string& companyName,
                                      std::uint16_t machine, const std::string& productName) {
  // Parts that sscanf doesn't reach stay 0, so "2.5" gives 2.5.0.
  unsigned parts[3] = {0, 0, 0};
  std::sscanf(version.c_str(), "%u.%u.%u", &parts[0], &parts[1], &parts[2]);
  PeBlueprint blueprint;
  // Only the machine field follows the argument; the magic stays as the blueprint has it.
  blueprint.machine = machine;
  blueprint.characteristics = kDllCharacteristic;
  blueprint.imageBase = 0x10000000;
  blueprint.sections = {{".text", 0x1000, 0, std::vector<std::uint8_t>(0x200, 0xC3)}};
  // 0x2000 is the first page after .text, which ends at 0x1200.
  addResources(blueprint,
               resourceSection(0x2000, versionResource(static_cast<std::uint16_t>(parts[0]),
                                                       static_cast<std::uint16_t>(parts[1]),
                                                       static_cast<std::uint16_t>(parts[2]),
                                                       companyName, productName)));
  return writePe(blueprint);
}

// An x86 library that names its product but has no CompanyName string.
std::vector<std::uint8_t> wardriftLibrary(const std::string& version) {
  return libraryFile(version, "", 0x14C, "Wardrift");
}

HostExecutable::HostExecutable() {
  auto section = [](const char* name, HostAddress from, std::uint32_t size) {
    // Blueprints hold addresses relative to the image base, the host's constants are absolute.
    return SectionBlueprint{name, from - host::kImageBase, 0,
                            std::vector<std::uint8_t>(size, 0x90)};
  };
  // Filled with NOP bytes (0x90) so that no byte E8 stands anywhere by chance.
  blueprint_.sections = {
      section(".text", host::kBuildSignatureAddress, 0x200),
      section(".tick", host::kTickSite & ~0xFFFu, 0x1000),
      section(".scan", host::kScanRegion & ~0xFFFu, 0x2000),
  };
  // Needs the sections above in place, since put() writes only into bytes they already hold.
  putSignature(host::kBuild1001Signature);
  putCall(host::kTickSite, host::kTickSite + 0x1234);
}

// The bytes must fit whole within one section's raw data; a range that crosses its end throws, and
// nothing is written.
void HostExecutable::put(HostAddress at, const std::vector<std::uint8_t>& bytes) {
  for (SectionBlueprint& s : blueprint_.sections) {
    HostAddress from = host::kImageBase + s.virtualAddress;
    if (at >= from && at + bytes.size() <= from + s.raw.size()) {
      std::copy(bytes.begin(), bytes.end(), s.raw.begin() + (at - from));
      return;
    }
  }
  throw std::out_of_range("no section of the test executable holds these bytes");
}

void HostExecutable::putSignature(std::uint32_t signature) {
  std::vector<std::uint8_t> bytes(4);
  poke32(bytes, 0, signature);
  put(host::kBuildSignatureAddress, bytes);
}

void HostExecutable::putCall(HostAddress at, HostAddress target) {
  // All five bytes start as the opcode, then the displacement overwrites the last four. x86 counts
  // it from the end of the call, so a target 0x1234 past the call is stored as 0x122F.
  std::vector<std::uint8_t> bytes(5, kCallOpcode);
  poke32(bytes, 1, relativeCallTo(at, target).displacement);
  put(at, bytes);
}

}  // namespace wardrift::doctor::testing_support
