// The last catch of the one shell: every failure becomes words and exit code
// 2, never an exception's type name.
#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/common/exit_codes.h"
#include "tools/common/tool_main.h"

namespace wardrift {
namespace {

TEST(ResultOfFailure, WordsEachFailureForAPersonWithExitCode2) {
  struct Case {
    std::exception_ptr failure;
    const char* err;
  };
  const Case cases[] = {
      {std::make_exception_ptr(std::bad_alloc()), "tool: out of memory\n"},
      {std::make_exception_ptr(std::length_error("vector::_M_realloc_insert")),
       "tool: out of memory\n"},
      {std::make_exception_ptr(std::runtime_error("cut\npath")),
       "tool: an unexpected failure: cut path\n"},
      {std::make_exception_ptr(7), "tool: an unexpected failure\n"},
  };
  for (const Case& c : cases) {
    ToolResult result = resultOfFailure("tool", c.failure);
    EXPECT_EQ(result.err, c.err);
    EXPECT_EQ(result.exitCode, kExitBadInput);
    EXPECT_EQ(result.out, "");
  }
}

}  // namespace
}  // namespace wardrift
