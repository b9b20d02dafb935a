#include "tools/catalogue/run_catalogue_tool.h"

#include <gtest/gtest.h>

namespace wardrift {
namespace {

std::string contentsOf(std::FILE* file) {
  std::rewind(file);
  std::string text;
  for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
  return text;
}

TEST(RunCatalogueTool, KeepsAnErrorOnOneLineWhenAnArgumentHoldsALineBreak) {
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  ASSERT_NE(out, nullptr);
  ASSERT_NE(err, nullptr);
  EXPECT_EQ(runCatalogueTool({"--bad\r\nname", "shop.dat"}, out, err), kExitBadInput);
  EXPECT_EQ(contentsOf(err), "wardrift-catalogue: unknown option --bad  name (see --help)\n");
  EXPECT_EQ(contentsOf(out), "");
  std::fclose(out);
  std::fclose(err);
}

}  // namespace
}  // namespace wardrift
