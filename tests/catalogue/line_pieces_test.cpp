/*
 * Pins down how LinePieceReader cuts a byte source into text pieces: CR LF becomes LF, Ctrl-Z ends
 * the text, and a piece holds at most 511 bytes, its LF included. piecesOf drains a reader over
 * memory, and a table of cases compares its result with written-out pieces. Two hand-made sources
 * then add what memory does not show: reads of one byte, and a read that fails.
 */
#include "catalogue/line_pieces.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wardrift {
namespace {

std::vector<std::string> piecesOf(const std::string& bytes) {
  MemoryByteSource source({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
  LinePieceReader reader(source);
  // Filled by length, not up to a null, so zero bytes inside a piece survive.
  std::vector<std::string> pieces;
  while (reader.next()) pieces.emplace_back(reader.piece(), reader.pieceLength());
  return pieces;
}

// `name` becomes part of the test's name, so it must be unique in the table and made of letters,
// digits or underscores.
struct TextModeCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> pieces;
};

void PrintTo(const TextModeCase& c, std::ostream* os) {
  *os << c.name;
}

class TextMode : public testing::TestWithParam<TextModeCase> {};

TEST_P(TextMode, ReadsThePiecesTheDataModelGives) {
  EXPECT_EQ(piecesOf(GetParam().bytes), GetParam().pieces);
}

const std::string k510(510, 'a');
const std::string k511(511, 'b');

// The limit counts bytes after translation: 510 letters and CR LF are 512 bytes in the source but
// 511 in the piece. With 511 letters the piece is full and the LF comes alone. Two literals are
// split after \x1A because the hex escape would swallow the letters e, f or a, b, c that follow.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextMode,
    testing::Values(
        TextModeCase{"EmptyFileHasNoPieces", "", {}},
        TextModeCase{"CrLfReadsAsLf", "a\r\nb\r\n", {"a\n", "b\n"}},
        TextModeCase{"LoneCrStaysAndDoesNotEndTheLine", "a\rb\n", {"a\rb\n"}},
        TextModeCase{"CrCrLfKeepsTheFirstCr", "a\r\r\nb", {"a\r\n", "b"}},
        TextModeCase{"CrAtTheEndStays", "a\r", {"a\r"}},
        TextModeCase{"LastLineNeedsNoLf", "a\nb", {"a\n", "b"}},
        TextModeCase{"CtrlZEndsTheFileMidPiece",
                     "ab\ncd\x1A"
                     "ef\ngh\n",
                     {"ab\n", "cd"}},
        TextModeCase{"CtrlZAfterCrKeepsTheCr", "a\r\x1A\n", {"a\r"}},
        TextModeCase{"CtrlZFirstGivesNothing",
                     "\x1A"
                     "abc\n",
                     {}},
        TextModeCase{
            "NulBytesAreKeptInThePiece", std::string("a\0b\n", 4), {std::string("a\0b\n", 4)}},
        TextModeCase{"ByteOrderMarkIsText", "\xEF\xBB\xBFx\n", {"\xEF\xBB\xBFx\n"}},
        TextModeCase{"Line510IsOnePiece", k510 + "\n", {k510 + "\n"}},
        TextModeCase{"Line510WithCrLfIsOnePiece", k510 + "\r\n", {k510 + "\n"}},
        TextModeCase{"Line511GivesAPieceAndABlankPiece", k511 + "\n", {k511, "\n"}},
        TextModeCase{"Line600IsCutAfter511",
                     std::string(600, 'c') + "\n",
                     {std::string(511, 'c'), std::string(89, 'c') + "\n"}},
        TextModeCase{"CrLfAcrossTheCutReadsAsOneLf", k510 + "x\r\ny", {k510 + "x", "\n", "y"}}),
    [](const auto& param) { return std::string(param.param.name); });

// A source that hands out one byte per read, so every CR LF pair and every
// piece crosses a buffer refill.
class TrickleSource final : public ByteSource {
 public:
  explicit TrickleSource(std::string bytes) : bytes_(std::move(bytes)) {}
  std::size_t read(std::span<std::uint8_t> out) override {
    if (pos_ == bytes_.size() || out.empty()) return 0;
    out[0] = static_cast<std::uint8_t>(bytes_[pos_++]);
    return 1;
  }
  bool failed() const override { return false; }

 private:
  std::string bytes_;
  std::size_t pos_ = 0;
};

// The z line has 5002 bytes once CR LF is LF: nine pieces of 511, then one of 403 that ends in CR
// LF.
TEST(TextMode, GivesTheSamePiecesWhateverTheReadSizes) {
  std::string bytes = "section prices\r\n" + std::string(5000, 'z') + "\r\r\nend\r\n";
  TrickleSource source(bytes);
  LinePieceReader reader(source);
  std::vector<std::string> pieces;
  while (reader.next()) pieces.emplace_back(reader.piece(), reader.pieceLength());
  EXPECT_EQ(pieces, piecesOf(bytes));
}

// A source that fails after some bytes, as a disk read error would.
class FailingSource final : public ByteSource {
 public:
  std::size_t read(std::span<std::uint8_t> out) override {
    // The failure shows only at the second read: failed() stays false while the first six bytes
    // are handed out, and later tells this 0 from a plain end.
    if (done_) {
      failed_ = true;
      return 0;
    }
    done_ = true;
    const std::string first = "one\ntw";
    std::copy(first.begin(), first.end(), out.begin());
    return first.size();
  }
  bool failed() const override { return failed_; }

 private:
  bool done_ = false;
  bool failed_ = false;
};

// At a plain end "tw" would be the last piece, as "b" is in LastLineNeedsNoLf; after a failure it
// is dropped, and asking again does not bring it back.
TEST(TextMode, AReadErrorEndsTheTextAndDropsThePieceItCut) {
  FailingSource source;
  LinePieceReader reader(source);
  ASSERT_TRUE(reader.next());
  EXPECT_EQ(std::string(reader.piece()), "one\n");
  EXPECT_FALSE(reader.next());
  EXPECT_FALSE(reader.next());
}

}  // namespace
}  // namespace wardrift
