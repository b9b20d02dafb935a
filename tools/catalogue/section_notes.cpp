// Notes on the file's sections: section and end lines the reader does not
// take as such, and entries where it takes none.
#include "catalogue/tokens.h"
#include "tools/catalogue/near_words.h"
#include "tools/catalogue/notes.h"
#include "tools/catalogue/shown_field.h"

namespace wardrift {
namespace {

// Where a piece lies, as the reader went through the file.
enum class Part { kBeforePrices, kPrices, kClothes, kAfterEnd };

// Walks the pieces once in file order, classifies each by its first word and its place, and
// appends notes on those the reader passes over. The clothes section's bounds come from the
// reader's log, but where the prices section begins is worked out during the walk, so pieces must
// be visited from first to last.
class SectionWalk {
 public:
  SectionWalk(const ShopReading& shop, std::vector<Note>& notes) : shop_(shop), notes_(notes) {}

  void run() {
    const std::vector<LinePiece>& pieces = shop_.text.pieces();
    for (index_ = 0; index_ < pieces.size(); ++index_) {
      fields_ = tokensOf(pieces[index_].text);
      // Blank pieces and those whose first token starts with '#' get no note.
      if (fields_.empty() || fields_[0][0] == '#') continue;
      // Taken before sectionLine can set pricesSeen_, so a section line is judged by what stood
      // before it.
      Part part = partOf(index_);
      if (fields_[0] == "section") {
        if (part != Part::kAfterEnd) sectionLine(part);
      } else if (fields_[0] != "end" && equalsIgnoringAsciiCase(fields_[0].c_str(), "end")) {
        if (part == Part::kClothes) {
          note(quoted(fields_[0]) +
               " is not an end line: only \"end\" in small letters ends the clothes section");
        }
      } else if (equalsIgnoringAsciiCase(fields_[0].c_str(), "section") ||
                 oneLetterAway(fields_[0], "section")) {
        if (part != Part::kAfterEnd) {
          note(quoted(fields_[0]) +
               " is not \"section\": the reader compares the first word exactly, so this is no "
               "section line");
        }
      } else if (part != Part::kClothes && fields_.size() >= 4 && isPlainDecimal(fields_[3])) {
        entryOutside(part);
      }
    }
    if (!shop_.log.clothesBegin) {
      std::string last = pieces.empty() ? "1" : std::to_string(pieces.back().line);
      notes_.push_back({pieces.size() + 1,
                        "end of file (line " + last +
                            "): no clothes section began (no \"section Clothes\" line after a "
                            "\"section prices\" line), so nothing is taken"});
    }
  }

 private:
  // Both bounds are compared strictly, so the lines that open and close the clothes section belong
  // to the part they end. With clothesBeginPiece 1 and clothesEndPiece 3, piece 1 is still
  // kPrices, pieces 2 and 3 are kClothes and piece 4 is kAfterEnd. The end is tested first because
  // a piece past it is past the beginning too.
  Part partOf(std::size_t index) const {
    const ReadingLog& log = shop_.log;
    if (log.clothesEndPiece && index > *log.clothesEndPiece) return Part::kAfterEnd;
    if (log.clothesBeginPiece && index > *log.clothesBeginPiece) return Part::kClothes;
    return pricesSeen_ ? Part::kPrices : Part::kBeforePrices;
  }

  void sectionLine(Part part) {
    if (fields_.size() < 2) return;
    const std::string& name = fields_[1];
    std::string line = quoted("section " + name);
    bool prices = equalsIgnoringAsciiCase(name.c_str(), "prices");
    bool clothes = equalsIgnoringAsciiCase(name.c_str(), "Clothes");
    if (part == Part::kClothes) {
      note(line +
           " inside the clothes section does not end it: the lines after it are still read as "
           "entries (only an \"end\" line ends the clothes section)");
    } else if (clothes && !pricesSeen_) {
      note(line +
           " comes before any \"section prices\" line, so the clothes section does not begin "
           "here: the prices section must come first");
    } else if (!prices && !clothes) {
      // Reached only by names that match neither known name in any case, so "PRICES" gets no
      // spelling note.
      for (const char* known : {"prices", "Clothes"}) {
        if (oneLetterAway(name, known)) {
          note(line + " names no section the reader knows (one letter away from \"" + known +
               "\"): the line does nothing");
        }
      }
    }
    // Set last, after the checks that ask whether prices came earlier. A misspelled name leaves it
    // false, so a later "section Clothes" line gets the note about order as well.
    if (prices) pricesSeen_ = true;
  }

  void entryOutside(Part part) {
    std::string text = "has the shape of an entry (item " + quoted(fields_[0]) + ", slot " +
                       shownField(fields_[3]) + ") but ";
    switch (part) {
      case Part::kBeforePrices:
        text += "lies before any \"section prices\" line";
        break;
      case Part::kPrices:
        text += "lies in the prices section";
        break;
      case Part::kAfterEnd:
        // This case returns early because the shared ending below, on where entries are taken,
        // would not explain a line past the end. partOf gives kAfterEnd only when clothesEndPiece
        // is set, so there is a value to dereference.
        note(text + "comes after the end line (" + shop_.text.placeOf(*shop_.log.clothesEndPiece) +
             "), where the reader stops");
        return;
      case Part::kClothes:
        return;
    }
    note(text +
         ": entries are taken only after a \"section Clothes\" line that follows \"section "
         "prices\"");
  }

  void note(const std::string& text) {
    notes_.push_back({index_, shop_.text.placeOf(index_) + ": " + text});
  }

  const ShopReading& shop_;
  std::vector<Note>& notes_;
  // A member rather than a loop local, because note() takes both the note's position and its place
  // text from it.
  std::size_t index_ = 0;
  std::vector<std::string> fields_;
  bool pricesSeen_ = false;
};

}  // namespace

void addSectionNotes(const ShopReading& shop, std::vector<Note>& notes) {
  SectionWalk(shop, notes).run();
}

}  // namespace wardrift
