// The line pieces whatever the size of the blocks the source is read in:
// every piece, CR LF pair and Ctrl-Z may lie across a block boundary.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/line_pieces.h"
#include "faults/failing_source.h"

namespace wardrift {
namespace {

std::vector<std::string> piecesIn(const std::string& bytes, std::size_t blockBytes) {
  MemoryByteSource source({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
  LinePieceReader reader(source, blockBytes);
  std::vector<std::string> pieces;
  while (reader.next()) {
    pieces.emplace_back(reader.piece(), reader.pieceLength());
    // What a tokenizer does to a piece: it writes over its bytes.
    for (std::size_t i = 0; i < reader.pieceLength(); ++i) reader.piece()[i] = '\0';
  }
  return pieces;
}

const std::string k509(509, 'a');
const std::string k510(510, 'b');
const std::string k511(511, 'c');

struct BlocksCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> pieces;
};

void PrintTo(const BlocksCase& c, std::ostream* os) {
  *os << c.name;
}

class ReadBlocks : public testing::TestWithParam<BlocksCase> {};

TEST_P(ReadBlocks, EveryBlockSizeGivesThePiecesOfTheTextModeRules) {
  for (std::size_t blockBytes = 1; blockBytes <= 1100; ++blockBytes) {
    ASSERT_EQ(piecesIn(GetParam().bytes, blockBytes), GetParam().pieces)
        << "blocks of " << blockBytes << " bytes";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadBlocks,
    testing::Values(
        BlocksCase{"CrLfPairsAndLoneCrs",
                   "section prices\r\na\rb\r\r\n\r\n\n,x\r",
                   {"section prices\n", "a\rb\r\n", "\n", "\n", ",x\r"}},
        BlocksCase{"PiecesAroundTheCut",
                   k510 + "\n" + k510 + "\r\n" + k511 + "\n" + k511 + "\r\n" + k510 + "x\r\ny",
                   {k510 + "\n", k510 + "\n", k511, "\n", k511, "\n", k510 + "x", "\n", "y"}},
        BlocksCase{"ALoneCrAtTheCut",
                   k510 + "\rz\n" + k509 + "\r\r\n",
                   {k510 + "\r", "z\n", k509 + "\r\n"}},
        BlocksCase{"ALongLineInThreePieces",
                   std::string(1200, 'd') + "\r\n",
                   {std::string(511, 'd'), std::string(511, 'd'), std::string(178, 'd') + "\n"}},
        BlocksCase{"NulBytesStayInTheirPiece",
                   std::string("a\0b\n\0\n", 6),
                   {std::string("a\0b\n", 4), std::string("\0\n", 2)}},
        BlocksCase{"CtrlZEndsTheTextAfterACr",
                   "one\ntwo\r\x1A"
                   "three\n",
                   {"one\n", "two\r"}},
        BlocksCase{"CtrlZRightAfterAnLf", "one\n\x1A\n", {"one\n"}},
        BlocksCase{"LastPieceWithoutLf", "one\ntwo", {"one\n", "two"}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(ReadBlocks, AReadErrorDropsThePieceItCutsWhateverTheBlockSize) {
  // The error comes after "tw": "one" and "six" are whole, "two" is cut.
  for (std::size_t blockBytes = 1; blockBytes <= 20; ++blockBytes) {
    FailingSource source("one\nsix\ntwo\n", 10);
    LinePieceReader reader(source, blockBytes);
    std::vector<std::string> pieces;
    while (reader.next()) pieces.emplace_back(reader.piece(), reader.pieceLength());
    EXPECT_EQ(pieces, (std::vector<std::string>{"one\n", "six\n"})) << blockBytes;
    EXPECT_FALSE(reader.next());
  }
}

TEST(ReadBlocks, AFullPieceEndingInCrKeepsItWhenTheReadAfterItFails) {
  // The CR that fills a piece is followed by a failed read, not by an LF.
  for (std::size_t blockBytes : {std::size_t{1}, std::size_t{7}, std::size_t{511}}) {
    FailingSource source(k510 + "\r\n", 511);
    LinePieceReader reader(source, blockBytes);
    ASSERT_TRUE(reader.next()) << blockBytes;
    EXPECT_EQ(std::string(reader.piece(), reader.pieceLength()), k510 + "\r");
    EXPECT_FALSE(reader.next());
  }
}

}  // namespace
}  // namespace wardrift
