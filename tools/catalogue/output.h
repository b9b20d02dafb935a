// Output written a piece at a time as it is made, so that no form of the
// tool holds its whole text, however large the shop file.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "tools/common/tool_result.h"

namespace wardrift {

class Output {
 public:
  explicit Output(const TextWriter& write) : write_(write) {}

  // Once a write has failed, the rest is dropped.
  void add(std::string_view text) {
    if (written_) written_ = write_(text);
  }
  bool written() const { return written_; }

 private:
  const TextWriter& write_;
  bool written_ = true;
};

// Everything `make` writes, as one text: a small piece made ahead, or a
// form's output in a test.
inline std::string textOf(const std::function<void(Output&)>& make) {
  std::string text;
  TextWriter append = [&text](std::string_view piece) {
    text += piece;
    return true;
  };
  Output output(append);
  make(output);
  return text;
}

}  // namespace wardrift
