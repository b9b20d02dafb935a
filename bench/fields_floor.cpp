/*
 * Splits the generated shop files with SSE2 compares and re-dresses from the result. The
 * constructor parses the bytes once and compares the catalogue with the one readCatalogue makes,
 * which decides whether run does anything. A parse writes NULs into buffer_ to end the fields, so
 * the buffer must be filled afresh before each one. masksOf turns a window into bit masks and
 * readBuffer walks them, one line per window.
 */
#include "fields_floor.h"

#include <emmintrin.h>

#include <cstdint>
#include <cstring>
#include <string_view>

#include "catalogue/item_index.h"
#include "catalogue/load_catalogue.h"
#include "read_limit.h"

namespace wardrift {
namespace {

// Three 16-byte blocks a line: the benchmark files' lines are 37 to 42 bytes.
constexpr std::size_t kWindow = 48;
// Must equal the opening that large_catalogue.cpp writes, since readBuffer refuses a file that
// begins otherwise.
constexpr std::string_view kHeader = "section prices\nsection Clothes\n";

// Bit i of each mask stands for byte i of the window; the bits above it are
// clear.
struct WindowMasks {
  std::uint64_t lineEnds;
  std::uint64_t fieldEnds;      // a delimiter or a NUL
  std::uint64_t notDelimiters;  // a field byte or a NUL
};

// Reads all 48 bytes from `window`, at any alignment, so the caller must have that many readable
// even when the line is shorter.
WindowMasks masksOf(const char* window) {
  const __m128i space = _mm_set1_epi8(' '), tab = _mm_set1_epi8('\t'), comma = _mm_set1_epi8(','),
                cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n'), nul = _mm_setzero_si128();
  WindowMasks masks{0, 0, 0};
  for (unsigned k = 0; k < kWindow / 16; ++k) {
    __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(window + 16 * k));
    __m128i lfs = _mm_cmpeq_epi8(bytes, lf);
    __m128i delimiters = _mm_or_si128(
        _mm_or_si128(_mm_cmpeq_epi8(bytes, space), _mm_cmpeq_epi8(bytes, tab)),
        _mm_or_si128(_mm_cmpeq_epi8(bytes, comma), _mm_or_si128(_mm_cmpeq_epi8(bytes, cr), lfs)));
    std::uint64_t d = static_cast<unsigned>(_mm_movemask_epi8(delimiters));
    std::uint64_t z = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, nul)));
    masks.lineEnds |= std::uint64_t{static_cast<unsigned>(_mm_movemask_epi8(lfs))} << (16 * k);
    masks.fieldEnds |= (d | z) << (16 * k);
    // ~d also sets the bits above the block's 16; the mask keeps them from spilling into the later
    // blocks. A NUL is not in d, so it counts here as a non-delimiter.
    masks.notDelimiters |= (~d & 0xFFFF) << (16 * k);
  }
  return masks;
}

}  // namespace

// The extra kWindow bytes let a window that starts on the file's last byte stay inside the buffer,
// and give readWholeFileOnce its one spare byte.
FieldsFloor::FieldsFloor(std::string path, const std::string& bytes, HostGame& host)
    : path_(std::move(path)), buffer_(bytes.size() + kWindow, '\0'), size_(bytes.size()) {
  ClothesCatalogue expected;
  MemoryByteSource source({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
  if (readCatalogue(source, expected, host) != CatalogueRead::kRead) return;
  std::memcpy(buffer_.data(), bytes.data(), bytes.size());
  ClothesCatalogue catalogue;
  usable_ = readBuffer(size_, host, catalogue) && catalogue == expected;
}

bool FieldsFloor::readBuffer(std::size_t size, HostGame& host, ClothesCatalogue& catalogue) {
  char* at = buffer_.data();
  char* end = at + size;
  if (!std::string_view(at, size).starts_with(kHeader)) return false;
  at += kHeader.size();
  const ItemIndex items(host);
  while (at < end) {
    WindowMasks masks = masksOf(at);
    if (masks.lineEnds == 0) return false;
    // The length counts the LF, so it is 1 to 48 and the shift below stays under the 64 bits of
    // the type.
    unsigned length = static_cast<unsigned>(__builtin_ctzll(masks.lineEnds)) + 1;
    // Bytes past the line end every field and every run of delimiters.
    std::uint64_t past = ~std::uint64_t{0} << length;
    // __builtin_ctzll is undefined for zero. The bits set past the line, up to bit 63, leave a one
    // to find for any pos below 48.
    std::uint64_t fieldEnds = masks.fieldEnds | past, notDelimiters = masks.notDelimiters | past;
    char* fields[4];
    unsigned count = 0;
    // Each turn skips delimiters, records the field's start, then overwrites the byte that ends it
    // with NUL. For "item7, shop_text, item7_part, 12" and its LF, the fields start at 0, 7, 18
    // and 30.
    for (unsigned pos = 0; count < 4;) {
      pos += static_cast<unsigned>(__builtin_ctzll(notDelimiters >> pos));
      if (pos >= length || at[pos] == '\0') break;
      fields[count++] = at + pos;
      pos += static_cast<unsigned>(__builtin_ctzll(fieldEnds >> pos));
      at[pos++] = '\0';
      if (pos >= kWindow) break;
    }
    at += length;
    // The "end" line is the only way to succeed; running out of bytes without it returns false.
    if (count == 1 && std::strcmp(fields[0], "end") == 0) return true;
    if (count < 4) continue;
    const char* slotText = fields[3];
    // The unsigned subtraction wraps for characters below '0', so one comparison rejects both
    // sides of the digits. "12" gives 1, then 1 * 10 + 2 = 12.
    unsigned slot = static_cast<unsigned char>(slotText[0]) - '0';
    if (slot > 9) return false;
    if (slotText[1] != '\0') {
      unsigned second = static_cast<unsigned char>(slotText[1]) - '0';
      if (second > 9 || slotText[2] != '\0') return false;
      slot = slot * 10 + second;
    }
    // The item is hashed before its slot is checked, so an out-of-range slot still costs one
    // HashKey call, as it does in ReadLimit::run. The part is hashed only for a flagged item.
    Key item = host.hashKey(fields[0]);
    if (slot >= kSlotCount || items.lookup(item) != ItemLookup::kFlagged) continue;
    if (!catalogue[slot].append({item, host.hashKey(fields[2])})) return false;
  }
  return false;
}

bool FieldsFloor::run(HostGame& host, std::mt19937& engine) {
  if (!usable_) return false;
  // Reading the file again also restores the delimiters that the previous parse replaced with
  // NULs.
  if (!readWholeFileOnce(path_, buffer_, size_)) return false;
  ClothesCatalogue catalogue;
  if (!readBuffer(size_, host, catalogue)) return false;
  dressFrom(catalogue, host, engine);
  return true;
}

}  // namespace wardrift
