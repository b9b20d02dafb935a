// What keeps the tool from its output: a bad argument, or a FILE or TABLE it
// cannot use. The tool's one error: thrown where it is found and caught
// once, by the run, which writes it as one line on standard error.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "tools/common/finding.h"

namespace wardrift {

class InputError : public std::runtime_error {
 public:
  // what() is the message in English.
  InputError(std::string_view code, Message message, Place place = {});

  const Finding& finding() const { return finding_; }

 private:
  Finding finding_;
};

// The error as its line on standard error says it: "FILE:LINE: message"
// where it has a line, else the message; bytes from files escaped.
std::string errorText(const InputError& error);

}  // namespace wardrift
