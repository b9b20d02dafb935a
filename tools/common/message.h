// Whole sentences with named arguments, looked up by id in one language's
// catalogue: no message is ever glued from pieces, so each can be wrapped,
// translated and given a code.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wardrift {

struct MessageArg {
  std::string_view name;
  std::string value;

  bool operator==(const MessageArg&) const = default;
};

struct Message {
  std::string_view id;           // an id in a message catalogue
  std::vector<MessageArg> args;  // one for each {name} in the text

  bool operator==(const Message&) const = default;
};

// One language's messages: UTF-8 text, one message a line "id = text"; a
// line whose first character is '#' is a comment, blank lines are skipped.
// The text may hold arguments as {name}; "{{" stands for "{".
class MessageCatalogue {
 public:
  // A line that is not "id = text", or an id given twice, throws
  // std::invalid_argument: the catalogues are compiled in, so that is a fault
  // of the build, which their test catches.
  explicit MessageCatalogue(std::string_view source);

  std::optional<std::string_view> find(std::string_view id) const;
  // The message's text with its arguments filled in. An id the catalogue
  // lacks throws std::out_of_range: their test makes sure none is.
  std::string format(const Message& message) const;
  std::vector<std::string_view> ids() const;  // in file order

 private:
  struct Entry {
    std::string_view id;
    std::string_view text;
  };
  std::vector<Entry> entries_;
};

// `text` with each {name} replaced by its argument's value; a name without an
// argument stays as it is, braces and all.
std::string fillIn(std::string_view text, std::span<const MessageArg> args);

// The {name}s of `text`, in order, each once.
std::vector<std::string_view> argumentNames(std::string_view text);

}  // namespace wardrift
