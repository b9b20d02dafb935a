/*
 * Finds a program's version resource and takes the fixed version and two names out of it.
 * versionBlob walks the resource tree down to one run of bytes; nodeAt decodes the nested nodes in
 * that run, and eachChild steps through siblings. Node offsets count from the start of the run,
 * and each child must end within its parent. Without a usable root there is no result, while a
 * malformed child only ends the walk at its level.
 */
#include "tools/doctor/version_resource.h"

#include <string_view>

#include "tools/doctor/little_endian_bytes.h"

namespace wardrift::doctor {
namespace {

inline constexpr std::uint32_t kVersionResourceType = 16;
inline constexpr std::uint32_t kSubdirectoryFlag = 0x80000000;
inline constexpr std::uint32_t kFixedInfoSignature = 0xFEEF04BD;
inline constexpr std::uint16_t kTextValue = 1;  // a node's value is UTF-16 text

using Bytes = LittleEndianBytes;

// The version resource's bytes: the first name and the first language under
// the version type of the resource tree.
std::span<const std::uint8_t> versionBlob(const PeHeaders& headers, Bytes file) {
  std::optional<std::uint32_t> tree =
      fileOffsetOf(headers, headers.resourcesAddress, headers.resourcesSize);
  if (headers.resourcesAddress == 0 || !tree) return {};
  Bytes resources(file.part(*tree, headers.resourcesSize));

  // A directory: 16 bytes, then named entries, then numbered ones, 8 bytes each.
  auto entryCount = [&](std::uint32_t directory) {
    return std::uint32_t{resources.u16(directory + 12)} + resources.u16(directory + 14);
  };
  std::uint32_t root = 0;
  std::uint32_t next = 0;
  // When no entry matches, next stays 0, which lacks the subdirectory flag, so the loop below
  // returns empty.
  for (std::uint32_t i = 0; i < entryCount(root) && next == 0; ++i) {
    std::uint32_t entry = root + 16 + i * 8;
    if (resources.u32(entry) == kVersionResourceType) next = resources.u32(entry + 4);
  }
  for (int level = 0; level < 2; ++level) {  // name, then language
    if ((next & kSubdirectoryFlag) == 0) return {};
    std::uint32_t directory = next & ~kSubdirectoryFlag;
    if (entryCount(directory) == 0) return {};
    // Skips the 16-byte directory header and the first entry's 4-byte identifier to reach its
    // offset field.
    next = resources.u32(directory + 16 + 4);
  }
  // Directory offsets count from the start of the resources, but the data address in this leaf is
  // relative to the image base, hence the second fileOffsetOf.
  if ((next & kSubdirectoryFlag) != 0 || !resources.holds(next, 8)) return {};
  std::uint32_t size = resources.u32(next + 4);
  std::optional<std::uint32_t> data = fileOffsetOf(headers, resources.u32(next), size);
  return data ? file.part(*data, size) : std::span<const std::uint8_t>();
}

// Rounds up to a multiple of 4: 38 becomes 40, and 40 stays.
std::uint64_t align4(std::uint64_t offset) {
  return (offset + 3) & ~std::uint64_t{3};
}

// One node of the version resource: its length, its key, its value and the
// nodes within it.
struct Node {
  std::uint64_t end;
  std::string key;
  std::uint64_t value;
  std::uint64_t valueBytes;
  std::uint64_t children;
};

// UTF-16 text from `offset` up to its NUL or `end`; beyond ASCII as '?'.
std::string asciiText(Bytes blob, std::uint64_t offset, std::uint64_t end, std::uint64_t* after) {
  std::string text;
  for (; offset + 2 <= end; offset += 2) {
    std::uint16_t unit = blob.u16(offset);
    if (unit == 0) {
      offset += 2;
      break;
    }
    text += unit < 0x80 ? static_cast<char>(unit) : '?';
  }
  // Just past the NUL if one was found, otherwise where reading stopped.
  if (after != nullptr) *after = offset;
  return text;
}

// Three 16-bit fields (length, value length, type) precede the key at offset 6. A root key of 15
// characters and its NUL takes 32 bytes, ending at 38, so the value starts at 40.
std::optional<Node> nodeAt(Bytes blob, std::uint64_t offset, std::uint64_t limit) {
  std::uint16_t length = blob.u16(offset);
  if (length < 6 || offset + length > limit) return std::nullopt;
  Node node{offset + length, {}, 0, 0, 0};
  std::uint64_t afterKey = 0;
  node.key = asciiText(blob, offset + 6, node.end, &afterKey);
  node.value = align4(afterKey);
  std::uint16_t valueLength = blob.u16(offset + 2);
  // Text values give their length in UTF-16 units, others in bytes.
  node.valueBytes = blob.u16(offset + 4) == kTextValue ? valueLength * 2u : valueLength;
  node.children = align4(node.value + node.valueBytes);
  return node;
}

// Calls `visit` on each node within `parent`.
template <typename Visit>
void eachChild(Bytes blob, const Node& parent, Visit visit) {
  for (std::uint64_t at = parent.children; at < parent.end;) {
    std::optional<Node> child = nodeAt(blob, at, parent.end);
    if (!child) return;
    visit(*child);
    // A node's length excludes the padding after it. The step is at least 6 bytes, as nodeAt
    // refuses shorter lengths, so the loop ends.
    at = align4(child->end);
  }
}

// Each word packs two parts: 0x00010002 and 0x00030000 give "1.2.3".
std::string versionText(std::uint32_t high, std::uint32_t low) {
  std::string text = std::to_string(high >> 16) + '.' + std::to_string(high & 0xFFFF) + '.' +
                     std::to_string(low >> 16);
  if ((low & 0xFFFF) != 0) text += '.' + std::to_string(low & 0xFFFF);
  return text;
}

}  // namespace

std::optional<VersionResource> readVersionResource(const PeHeaders& headers,
                                                   std::span<const std::uint8_t> file) {
  std::span<const std::uint8_t> bytes = versionBlob(headers, Bytes(file));
  Bytes blob(bytes);
  std::optional<Node> root = nodeAt(blob, 0, bytes.size());
  // The 16 bytes cover the signature and both version words, at 8 and 12.
  if (!root || root->key != "VS_VERSION_INFO" || root->valueBytes < 16 ||
      blob.u32(root->value) != kFixedInfoSignature) {
    return std::nullopt;
  }
  VersionResource version{
      versionText(blob.u32(root->value + 8), blob.u32(root->value + 12)), {}, {}};
  eachChild(blob, *root, [&](const Node& info) {
    if (info.key != "StringFileInfo") return;
    eachChild(blob, info, [&](const Node& table) {
      eachChild(blob, table, [&](const Node& text) {
        for (auto [key, field] : {std::pair{"CompanyName", &version.companyName},
                                  {"ProductName", &version.productName}}) {
          // The first non-empty value wins when several string tables carry the same key.
          if (text.key == key && field->empty()) {
            *field = asciiText(blob, text.value, text.end, nullptr);
          }
        }
      });
    });
  });
  return version;
}

}  // namespace wardrift::doctor
