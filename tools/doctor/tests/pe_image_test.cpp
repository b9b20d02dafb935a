#include "tools/doctor/pe_image.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "pe_writer.h"

namespace wardrift::doctor {
namespace {

using testing_support::PeBlueprint;
using testing_support::poke16;
using testing_support::poke32;
using testing_support::writePe;
namespace layout = testing_support::layout;

// The good file most tests start from. The sizes matter to the cases below: .data ends at 0x3000 +
// 0x100 = 0x3100, which writePe rounds up to an image size of 0x4000, and its raw data is the last
// thing in the file.
PeBlueprint twoSections() {
  PeBlueprint blueprint;
  // .text has more virtual size (0x800) than raw data (0x200), which leaves a tail to zero-fill.
  // .data gives a virtual size of 0, so its extent has to come from its raw data.
  blueprint.sections = {{".text", 0x1000, 0x800, std::vector<std::uint8_t>(0x200, 0xAA)},
                        {".data", 0x3000, 0, std::vector<std::uint8_t>(0x100, 0xBB)}};
  return blueprint;
}

// File offset of a field in a section's header. `section` counts from 0 while the error messages
// count from 1, so sectionField(1, ...) belongs to "section 2". Field 0 is the first byte of the
// name.
std::size_t sectionField(std::size_t section, std::size_t field) {
  return layout::kSectionTable + section * layout::kSectionHeaderSize + field;
}

// A refused file gets exactly one line of explanation.
void expectRefusedInOneLine(const PeReadResult& result) {
  EXPECT_FALSE(result.image.has_value());
  EXPECT_FALSE(result.error.empty());
  EXPECT_EQ(result.error.find('\n'), std::string::npos) << result.error;
}

TEST(PeImage, MapsEachSectionAtItsVirtualAddressAndZeroFillsBeyondItsRawData) {
  std::vector<std::uint8_t> file = writePe(twoSections());
  PeReadResult result = readPeImage(file);
  ASSERT_TRUE(result.image.has_value()) << result.error;
  const PeImage& image = *result.image;

  EXPECT_EQ(image.base, 0x400000u);
  // An ASSERT, because the lines below index up to 0x3100 without a bounds check.
  ASSERT_EQ(image.bytes.size(), 0x4000u);
  EXPECT_EQ(image.bytes[0], 'M');  // the headers stand at the image base
  EXPECT_EQ(image.bytes[0x1000], 0xAA);
  EXPECT_EQ(image.bytes[0x11FF], 0xAA);
  EXPECT_EQ(image.bytes[0x1200], 0);  // beyond the raw data, within VirtualSize
  EXPECT_EQ(image.bytes[0x2FFF], 0);
  EXPECT_EQ(image.bytes[0x3000], 0xBB);
  EXPECT_EQ(image.bytes[0x30FF], 0xBB);
  EXPECT_EQ(image.bytes[0x3100], 0);
}

// .text holds 0x200 raw bytes but only 0x10 of virtual size, and .next begins right where those
// 0x10 end.
TEST(PeImage, CopiesNoMoreThanVirtualSizeOfALargerRawData) {
  PeBlueprint blueprint;
  blueprint.sections = {{".text", 0x1000, 0x10, std::vector<std::uint8_t>(0x200, 0xAA)},
                        {".next", 0x1010, 0, std::vector<std::uint8_t>(0x10, 0xBB)}};
  PeReadResult result = readPeImage(writePe(blueprint));
  ASSERT_TRUE(result.image.has_value()) << result.error;
  EXPECT_EQ(result.image->bytes[0x100F], 0xAA);
  EXPECT_EQ(result.image->bytes[0x1010], 0xBB);
  // Catches an overlong copy even when .next is laid out after .text: .next would repair only
  // 0x1010 to 0x101F, and 0xAA would remain here.
  EXPECT_EQ(result.image->bytes[0x1020], 0);
}

// One way to damage a good file. `name` becomes part of the test's name, so it must be unique and
// made of letters and digits; `errorMentions` is a piece of the expected message, not the whole of
// it.
struct BrokenCase {
  const char* name;
  std::function<void(std::vector<std::uint8_t>&)> breakIt;
  const char* errorMentions;
};

// GoogleTest finds this by its name and signature, and shows the case's name instead of a dump of
// the struct's bytes.
void PrintTo(const BrokenCase& c, std::ostream* os) {
  *os << c.name;
}

class BrokenHeader : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenHeader, IsRefusedWithAOneLineError) {
  // Built anew for each case, so no damage carries over to the next.
  std::vector<std::uint8_t> file = writePe(twoSections());
  GetParam().breakIt(file);
  PeReadResult result = readPeImage(file);
  expectRefusedInOneLine(result);
  EXPECT_NE(result.error.find(GetParam().errorMentions), std::string::npos) << result.error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenHeader,
    testing::Values(
        BrokenCase{"NoMzMark", [](auto& f) { f[0] = 'X'; }, "no MZ header"},
        BrokenCase{"EndsInTheDosHeader", [](auto& f) { f.resize(0x20); }, "DOS header"},
        BrokenCase{"PeHeaderFarBeyondTheFile",
                   [](auto& f) { poke32(f, layout::kPeHeaderOffsetField, 0xFFFFFFFF); },
                   "outside the file"},
        BrokenCase{"NoPeSignature", [](auto& f) { f[layout::kPeHeader] = 'N'; }, "no PE signature"},
        BrokenCase{"SixtyFourBitImage",
                   [](auto& f) {
                     poke16(f, layout::kMachine, 0x8664);
                     poke16(f, layout::kMagic, 0x20B);
                   },
                   "machine 0x8664"},
        BrokenCase{"PePlusMagicOnAnX86Machine", [](auto& f) { poke16(f, layout::kMagic, 0x20B); },
                   "64-bit"},
        BrokenCase{"UnknownMagic", [](auto& f) { poke16(f, layout::kMagic, 0x107); }, "magic"},
        BrokenCase{"OptionalHeaderTooSmall",
                   [](auto& f) { poke16(f, layout::kSizeOfOptionalHeader, 60); },
                   "optional header"},
        BrokenCase{"OptionalHeaderBeyondTheFile",
                   [](auto& f) { poke16(f, layout::kSizeOfOptionalHeader, 0xFFFF); },
                   "outside the file"},
        BrokenCase{"WrongImageBase", [](auto& f) { poke32(f, layout::kImageBase, 0x10000000); },
                   "0x10000000"},
        BrokenCase{"ZeroImageSize", [](auto& f) { poke32(f, layout::kSizeOfImage, 0); },
                   "image size"},
        BrokenCase{"AbsurdImageSize", [](auto& f) { poke32(f, layout::kSizeOfImage, 0xFFFFFFFF); },
                   "image size"},
        BrokenCase{"SectionTableBeyondTheFile",
                   [](auto& f) { poke16(f, layout::kNumberOfSections, 0xFFFF); },
                   "outside the file"},
        BrokenCase{
            "RawDataBeyondTheFile",
            [](auto& f) { poke32(f, sectionField(1, layout::kPointerToRawData), 0x7FFFFFFF); },
            "section 2 (.data) has raw data outside the file"},
        BrokenCase{"RawDataWrappingPast4GiB",
                   [](auto& f) {
                     poke32(f, sectionField(0, layout::kPointerToRawData), 0xFFFFFF00);
                     poke32(f, sectionField(0, layout::kSizeOfRawData), 0x200);
                   },
                   "section 1 (.text) has raw data outside the file"},
        BrokenCase{"RawSizeLargerThanTheFile",
                   [](auto& f) { poke32(f, sectionField(1, layout::kSizeOfRawData), 0x101); },
                   "outside the file"},
        BrokenCase{"SectionBeyondTheImage",
                   [](auto& f) { poke32(f, sectionField(1, layout::kVirtualAddress), 0x3F01); },
                   "section 2 (.data) lies outside the image"},
        BrokenCase{"SectionWrappingPast4GiB",
                   [](auto& f) {
                     poke32(f, sectionField(0, layout::kVirtualAddress), 0xFFFFF000);
                     poke32(f, sectionField(0, layout::kVirtualSize), 0x2000);
                   },
                   "lies outside the image"},
        BrokenCase{"SectionsOutOfOrder",
                   [](auto& f) { poke32(f, sectionField(1, layout::kVirtualAddress), 0x800); },
                   "section 2 (.data) comes before section 1 (.text) in memory"},
        BrokenCase{"SectionsOverlappingInMemory",
                   [](auto& f) { poke32(f, sectionField(1, layout::kVirtualAddress), 0x17FF); },
                   "section 2 (.data) overlaps section 1 (.text) in memory"},
        BrokenCase{"SectionOverTheHeaders",
                   [](auto& f) { poke32(f, sectionField(0, layout::kVirtualAddress), 0x100); },
                   "section 1 (.text) overlaps the headers in memory"},
        BrokenCase{"ImageLargerThanItsSections",
                   [](auto& f) { poke32(f, layout::kSizeOfImage, 0x5000); },
                   "an image of 0x5000 bytes, but its headers and sections end at 0x3100"},
        BrokenCase{"ImageLargerThanItsSectionAlignmentAllows",
                   [](auto& f) {
                     poke32(f, layout::kSectionAlignment, 0x2000);
                     poke32(f, layout::kSizeOfImage, 0x6000);
                   },
                   "an image of 0x6000 bytes"},
        BrokenCase{"UnprintableSectionName",
                   [](auto& f) {
                     f[sectionField(1, 0)] = '\n';
                     poke32(f, sectionField(1, layout::kPointerToRawData), 0x7FFFFFFF);
                   },
                   "section 2 (?data) has raw data"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(PeImage, TakesAnImageRoundedUpToItsSectionAlignment) {
  for (std::uint32_t alignment : {0x1000u, 0x10000u}) {
    PeBlueprint blueprint = twoSections();
    blueprint.sectionAlignment = alignment;
    blueprint.sizeOfImage = alignment == 0x1000 ? 0x4000 : 0x10000;
    PeReadResult result = readPeImage(writePe(blueprint));
    ASSERT_TRUE(result.image.has_value()) << alignment << ": " << result.error;
    EXPECT_EQ(result.image->bytes.size(), blueprint.sizeOfImage);
  }
}

TEST(PeImage, TakesSectionsThatTouchOrLeaveGapsOrHoldNothing) {
  PeBlueprint blueprint;
  blueprint.sections = {{".text", 0x1000, 0x10, std::vector<std::uint8_t>(0x10, 0xAA)},
                        {".empty", 0x1010, 0, {}},
                        {".next", 0x1010, 0, std::vector<std::uint8_t>(0x10, 0xBB)},
                        {".far", 0x8000, 0, std::vector<std::uint8_t>(0x10, 0xCC)}};
  PeReadResult result = readPeImage(writePe(blueprint));
  ASSERT_TRUE(result.image.has_value()) << result.error;
  EXPECT_EQ(result.image->bytes[0x1010], 0xBB);
  EXPECT_EQ(result.image->bytes[0x8000], 0xCC);
}

// As many sections as the format allows, each of them the whole image: were
// each one laid out, the work would be their number times the image's size.
TEST(PeImage, RefusesTheMostSectionsEachTheWholeImageAtTheSecondOne) {
  std::vector<std::uint8_t> file = testing_support::sectionsOverAndOver(0xFFFF, 0x400000);
  file.resize(0x400000, 0);
  PeReadResult result = readPeImage(file);
  expectRefusedInOneLine(result);
  EXPECT_EQ(result.error, "section 2 (.all) overlaps section 1 (.all) in memory");
}

TEST(PeImage, RefusesEveryTruncationOfAGoodFileInOneLine) {
  std::vector<std::uint8_t> file = writePe(twoSections());
  // Stops short of the full size, which is a good file. Even the longest cut is bad, since it
  // lacks the last byte of .data.
  for (std::size_t size = 0; size < file.size(); ++size) {
    std::vector<std::uint8_t> cut(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(size));
    // The expectations fail inside the helper, so the trace is what tells which size was at fault.
    SCOPED_TRACE(size);
    expectRefusedInOneLine(readPeImage(cut));
  }
}

TEST(PeImage, RefusesRandomBytesInOneLine) {
  std::mt19937 engine(2026);
  for (std::size_t size : {0, 1, 2, 64, 1000, 70000}) {
    std::vector<std::uint8_t> bytes(size);
    for (auto& b : bytes) b = static_cast<std::uint8_t>(engine());
    SCOPED_TRACE(size);
    expectRefusedInOneLine(readPeImage(bytes));
  }
}

// Random damage to the headers of a good file: whatever comes out, the reader
// either lays out an image of the size it announces or refuses in one line.
// Run under the sanitizers, this is where a read outside the file would show.
TEST(PeImage, SurvivesRandomDamageToItsHeaders) {
  std::vector<std::uint8_t> good = writePe(twoSections());
  // Damage stays within the headers and the two section headers, because changed raw data would
  // not alter how the file is parsed.
  std::size_t headersEnd = layout::kSectionTable + 2 * layout::kSectionHeaderSize;
  std::mt19937 engine(7);
  for (int round = 0; round < 2000; ++round) {
    std::vector<std::uint8_t> file = good;
    for (int hit = 0; hit < 4; ++hit) {
      file[engine() % headersEnd] = static_cast<std::uint8_t>(engine());
    }
    PeReadResult result = readPeImage(file);
    // Acceptance is a valid outcome: a hit may land on a byte that doesn't matter or write the
    // value already there.
    if (result.image) {
      EXPECT_EQ(result.image->base, 0x400000u);
      EXPECT_LE(result.image->bytes.size(), kMaxImageSize);
    } else {
      expectRefusedInOneLine(result);
    }
  }
}

}  // namespace
}  // namespace wardrift::doctor
