#include "catalogue/catalogue_path.h"

#include <gtest/gtest.h>

namespace wardrift {
namespace {

TEST(CatalogueFilePath, KeepsTheFolderWithItsLastBackslash) {
  EXPECT_EQ(catalogueFilePath("C:\\Games\\Host\\host.exe"), "C:\\Games\\Host\\data\\shopping.dat");
}

TEST(CatalogueFilePath, AppendsToTheWholeTextWithoutABackslash) {
  EXPECT_EQ(catalogueFilePath("host.exe"), "host.exedata\\shopping.dat");
  EXPECT_EQ(catalogueFilePath(""), "data\\shopping.dat");
}

TEST(CatalogueFilePath, TakesAFolderOf242CharactersAndRefusesALongerOne) {
  std::string folder242 = "C:\\" + std::string(238, 'f') + "\\";
  ASSERT_EQ(folder242.size(), 242u);
  auto path = catalogueFilePath(folder242 + "a-long-executable-name.exe");
  ASSERT_TRUE(path.has_value());
  EXPECT_EQ(path->size(), 259u);

  std::string folder243 = "C:\\" + std::string(239, 'f') + "\\";
  EXPECT_EQ(catalogueFilePath(folder243 + "host.exe"), std::nullopt);
}

}  // namespace
}  // namespace wardrift
