#include "pe_writer.h"

#include <algorithm>
#include <stdexcept>

#include "host/host_addresses.h"
#include "kits/x86_code.h"

namespace wardrift::doctor::testing_support {

void poke16(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint16_t value) {
  bytes.at(at) = static_cast<std::uint8_t>(value);
  bytes.at(at + 1) = static_cast<std::uint8_t>(value >> 8);
}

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
  poke16(bytes, layout::kMagic, blueprint.magic);
  poke32(bytes, layout::kImageBase, blueprint.imageBase);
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

HostExecutable::HostExecutable() {
  auto section = [](const char* name, HostAddress from, std::uint32_t size) {
    return SectionBlueprint{name, from - host::kImageBase, 0,
                            std::vector<std::uint8_t>(size, 0x90)};
  };
  // Filled with NOP bytes (0x90) so that no byte E8 stands anywhere by chance.
  blueprint_.sections = {
      section(".text", host::kBuildSignatureAddress, 0x200),
      section(".tick", host::kTickSite & ~0xFFFu, 0x1000),
      section(".scan", host::kScanRegion & ~0xFFFu, 0x2000),
  };
  putSignature(host::kBuild1001Signature);
  putCall(host::kTickSite, host::kTickSite + 0x1234);
}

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
  std::vector<std::uint8_t> bytes(5, kCallOpcode);
  poke32(bytes, 1, relativeCallTo(at, target).displacement);
  put(at, bytes);
}

}  // namespace wardrift::doctor::testing_support
