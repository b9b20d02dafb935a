// Our line pieces against the Windows C runtime's text mode: each generated
// file is read with fopen(path, "r") and fgets into a 512-byte buffer, and
// with LinePieceReader over the same file, and the pieces are compared: on
// random files around the runtime's read buffer, and on files made to put
// line ends and piece cuts at the edges of our reader's blocks.
#include <gtest/gtest.h>

#include <filesystem>

#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "catalogue/byte_source.h"
#include "catalogue/line_pieces.h"
#include "support/game_folder.h"

namespace wardrift {
namespace {

using Pieces = std::vector<std::string>;

Pieces runtimePieces(const char* path, const char* mode = "r") {
  Pieces pieces;
  std::FILE* file = std::fopen(path, mode);
  if (file == nullptr) return pieces;
  char buffer[512];
  for (;;) {
    // fgets reports no length: fill the buffer with a nonzero byte first,
    // then the piece ends at the last NUL (the terminator fgets wrote).
    std::memset(buffer, 0xA5, sizeof buffer);
    if (std::fgets(buffer, sizeof buffer, file) == nullptr) break;
    std::size_t length = sizeof buffer - 1;
    while (buffer[length] != '\0') --length;
    pieces.emplace_back(buffer, length);
  }
  std::fclose(file);
  return pieces;
}

Pieces ourPieces(const std::filesystem::path& path) {
  Pieces pieces;
  FileByteSource file(path.c_str());
  LinePieceReader reader(file);
  while (reader.next()) pieces.emplace_back(reader.piece(), reader.pieceLength());
  return pieces;
}

bool hasLoneCr(const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')) return true;
  }
  return false;
}

// Where a file's pieces first differ, for a failing comparison.
void printDifference(int file, const std::string& text, const Pieces& ours, const Pieces& theirs) {
  std::printf("file %d (%zu bytes): %zu pieces ours, %zu theirs\n", file, text.size(), ours.size(),
              theirs.size());
  for (std::size_t p = 0; p < std::max(ours.size(), theirs.size()); ++p) {
    std::string a = p < ours.size() ? ours[p] : "<none>";
    std::string b = p < theirs.size() ? theirs[p] : "<none>";
    if (a != b) {
      std::printf("  piece %zu: ours %zu bytes, theirs %zu bytes\n", p, a.size(), b.size());
      return;
    }
  }
}

// Files made of the bytes that text mode treats specially, and of lines
// whose length lies around the 511-byte piece limit.
class FileMaker {
 public:
  explicit FileMaker(std::uint32_t seed) : random_(seed) {}

  std::string make(int kind) {
    if (kind % 10 == 9) return aroundBufferEdge();
    std::string text;
    int lines = pick(1, 12);
    for (int i = 0; i < lines; ++i) {
      int length = kind % 2 == 0 ? pick(0, 40) : pick(500, 520) * pick(1, 2);
      for (int j = 0; j < length; ++j) text += ordinaryOrSpecial();
      text += ending();
    }
    if (kind % 5 == 0) text.insert(pick(0, static_cast<int>(text.size())), 1, '\x1A');
    return text;
  }

 private:
  // A line end that falls on or next to the edge of the runtime's 4096-byte
  // read buffer, where a CR's partner is in the next read.
  std::string aroundBufferEdge() {
    static constexpr const char* kEnds[] = {"\r\n", "\r", "\r\r\n", "\r\x1A", "\n\r"};
    std::string text;
    int edge = pick(1, 2) * 4096 + pick(-3, 2);
    while (static_cast<int>(text.size()) < edge) {
      text += static_cast<char>(pick('a', 'z'));
      if (text.size() % 300 == 0) text += '\n';
    }
    text.resize(edge);
    text += kEnds[pick(0, 4)];
    text += "tail\n";
    return text;
  }

  int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  char ordinaryOrSpecial() {
    static constexpr char kSpecial[] = {'\r', '\n', '\0', ' ', ',', '\t'};
    int roll = pick(0, 99);
    if (roll < 4) return kSpecial[pick(0, sizeof kSpecial - 1)];
    // Rare: Ctrl-Z ends the text, and the rest of the file goes unread.
    if (roll == 4 && pick(0, 200) == 0) return '\x1A';
    return static_cast<char>(pick('a', 'z'));
  }

  std::string ending() {
    switch (pick(0, 5)) {
      case 0:
        return "\r\n";
      case 1:
        return "\r";
      case 2:
        return "\r\r\n";
      case 3:
        return "";
      default:
        return "\n";
    }
  }

  std::mt19937 random_;
};

TEST(CrtTextMode, OurLinePiecesEqualTheRuntimesFgetsPieces) {
  GameFolder folder;
  const std::string path = folder.shopPath().string();
  FileMaker maker(2026);
  constexpr int kFiles = 3000;
  int differing = 0;
  // What the files held, so that the figures show what was compared.
  int withCrLf = 0, withLoneCr = 0, withNul = 0, withCtrlZ = 0, fullPieces = 0;
  std::size_t pieces = 0;
  for (int i = 0; i < kFiles; ++i) {
    std::string text = maker.make(i);
    folder.write(text);
    Pieces theirs = runtimePieces(path.c_str());
    Pieces ours = ourPieces(folder.shopPath());
    withCrLf += text.find("\r\n") != std::string::npos ? 1 : 0;
    withLoneCr += hasLoneCr(text) ? 1 : 0;
    withNul += text.find('\0') != std::string::npos ? 1 : 0;
    withCtrlZ += text.find('\x1A') != std::string::npos ? 1 : 0;
    pieces += theirs.size();
    for (const std::string& piece : theirs) fullPieces += piece.size() == kMaxPieceBytes ? 1 : 0;
    if (ours != theirs) {
      ++differing;
      printDifference(i, text, ours, theirs);
    }
  }
  std::printf(
      "%d files compared (%d with CR LF, %d with a lone CR, %d with NUL, %d with "
      "Ctrl-Z), %zu pieces, %d of them 511 bytes; %d files differ\n",
      kFiles, withCrLf, withLoneCr, withNul, withCtrlZ, pieces, fullPieces, differing);
  EXPECT_EQ(differing, 0);
}

// Filler of letters with an LF every 300 bytes, `size` bytes long.
std::string filler(std::size_t size) {
  std::string text;
  while (text.size() < size) {
    text += static_cast<char>('a' + text.size() % 26);
    if (text.size() % 300 == 0) text += '\n';
  }
  text.resize(size);
  return text;
}

// Pieces that end around the edges of our reader's blocks, where it copies
// a piece together from two blocks and finds a CR's partner in the next:
// a line end that starts a few bytes before, at and after an edge (a CR LF
// split there when it starts one byte before), and a 511-byte piece that
// ends a few bytes before, at and after one, with no line end in it or with
// the CR of a CR LF as its last raw byte.
TEST(CrtTextMode, OurLinePiecesEqualTheRuntimesAroundOurReadBlockEdges) {
  static constexpr const char* kEnds[] = {"\r\n", "\n", "\r", "\r\r\n", "\r\x1A", "\n\r"};
  GameFolder folder;
  const std::string path = folder.shopPath().string();
  int files = 0, differing = 0;
  auto compare = [&](const std::string& text) {
    folder.write(text);
    Pieces theirs = runtimePieces(path.c_str());
    Pieces ours = ourPieces(folder.shopPath());
    if (ours != theirs) {
      ++differing;
      printDifference(files, text, ours, theirs);
    }
    ++files;
  };
  for (std::size_t edge : {kReadBlockBytes, 2 * kReadBlockBytes}) {
    for (int offset = -3; offset <= 3; ++offset) {
      std::size_t at = edge + static_cast<std::size_t>(static_cast<std::ptrdiff_t>(offset));
      for (const char* end : kEnds) compare(filler(at) + end + "tail\n");
      // A line that begins 511 bytes before `at`: it runs on past the edge,
      // or its CR LF falls at the cut after 511 bytes, the CR last.
      std::string line = filler(at - kMaxPieceBytes - 1) + "\n";
      compare(line + std::string(kMaxPieceBytes + 300, 'x') + "\r\ntail\n");
      compare(line + std::string(kMaxPieceBytes - 1, 'x') + "\r\ntail\n");
    }
  }
  std::printf("%d files compared around %zu-byte block edges; %d files differ\n", files,
              kReadBlockBytes, differing);
  EXPECT_EQ(differing, 0);
}

TEST(CrtTextMode, TheComparisonTellsTextModeFromBinaryMode) {
  GameFolder folder;
  const std::string path = folder.shopPath().string();
  folder.write("section prices\r\nend\x1Amore\n");
  EXPECT_EQ(runtimePieces(path.c_str()), (Pieces{"section prices\n", "end"}));
  EXPECT_EQ(ourPieces(folder.shopPath()), runtimePieces(path.c_str()));
  EXPECT_NE(ourPieces(folder.shopPath()), runtimePieces(path.c_str(), "rb"));
}

}  // namespace
}  // namespace wardrift
