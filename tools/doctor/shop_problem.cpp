/*
 * Picks the one reason why the shop file yields no outfits and words it with advice for the
 * player. shopProblemOf goes from the path to the file, its encoding and its contents, and the
 * first obstacle found hides those after it. adviceFor then fills in the text from the same
 * findings.
 */
#include "tools/doctor/shop_problem.h"

#include <numeric>

#include "catalogue/catalogue_path.h"

namespace wardrift::doctor {
namespace {

const std::string kShopFile(kCatalogueRelativePath);
// Built from kShopFile, so it must stay below it: these constants are initialised in the order
// they are written.
const std::string kDragOntoCatalogue = "drag " + kShopFile + " onto wardrift-catalogue.exe";

}  // namespace

ShopProblem shopProblemOf(const CatalogueFindings& shop) {
  if (shop.pathProblem == ShopPathProblem::kTooLong) return ShopProblem::kPathTooLong;
  if (!shop.found) return ShopProblem::kMissing;
  if (!shop.clothesSection) {
    // The encoding is blamed just when no clothes section was found; a byte order mark in front of
    // a comment line does no harm.
    if (shop.utf16) return ShopProblem::kUtf16;
    if (shop.byteOrderMark) return ShopProblem::kByteOrderMark;
    return ShopProblem::kNoClothesSection;
  }
  // The start value's type makes this a 64-bit sum.
  if (std::accumulate(shop.picks.begin(), shop.picks.end(), std::uint64_t{0}) == 0) {
    return ShopProblem::kNothingToDraw;
  }
  return ShopProblem::kNone;
}

ShopAdvice adviceFor(ShopProblem problem, const CatalogueFindings& shop) {
  switch (problem) {
    case ShopProblem::kNone:
      break;
    case ShopProblem::kPathTooLong:
      // The path limit less the relative path is the folder's share, final backslash included: 259
      // - 17 = 242.
      return {"the game's folder path is too long for Wardrift to open " + kShopFile,
              "move the game to a folder whose path, with its final backslash, has at most " +
                  std::to_string(kMaxPathLength - kCatalogueRelativePath.size()) +
                  " characters (it has " + std::to_string(shop.folderLength) + " now)"};
    case ShopProblem::kMissing:
      return {kShopFile + " is not in the game's folder",
              "restore the game's data folder (reinstall the game, or have its launcher verify "
              "its files)"};
    case ShopProblem::kUtf16:
      return {kShopFile + " is UTF-16 text, two bytes to a character, which Wardrift cannot read",
              "save it again as plain text (in Notepad: Save As, Encoding ANSI), then " +
                  kDragOntoCatalogue + " to check it"};
    case ShopProblem::kByteOrderMark:
      return {
          kShopFile + " begins with a byte order mark, which hides its first line from Wardrift",
          "save the file again without it (in Notepad: Save As, Encoding ANSI), then " +
              kDragOntoCatalogue + " to check it"};
    case ShopProblem::kNoClothesSection:
      return {kShopFile + " has no clothes section",
              kDragOntoCatalogue +
                  " to see how Wardrift reads it: it needs a \"section prices\" line and after it "
                  "a \"section Clothes\" line"};
    case ShopProblem::kNothingToDraw:
      return {kShopFile + " has no clothes for the slots Wardrift dresses",
              kDragOntoCatalogue + " to see why each clothes line is left out"};
  }
  return {};
}

}  // namespace wardrift::doctor
