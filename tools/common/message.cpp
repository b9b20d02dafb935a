#include "tools/common/message.h"

#include <algorithm>
#include <stdexcept>

namespace wardrift {
namespace {

std::string_view trimmed(std::string_view text) {
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  return text;
}

// Walks `text`, handing each literal run and each {name} to the callbacks.
template <class Literal, class Argument>
void walk(std::string_view text, Literal literal, Argument argument) {
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t open = text.find('{', at);
    if (open == std::string_view::npos) return literal(text.substr(at));
    literal(text.substr(at, open - at));
    if (open + 1 < text.size() && text[open + 1] == '{') {
      literal("{");
      at = open + 2;
      continue;
    }
    std::size_t close = text.find('}', open);
    if (close == std::string_view::npos) return literal(text.substr(open));
    argument(text.substr(open + 1, close - open - 1));
    at = close + 1;
  }
}

}  // namespace

MessageCatalogue::MessageCatalogue(std::string_view source) {
  std::size_t lineNumber = 0;
  while (!source.empty()) {
    std::size_t end = source.find('\n');
    std::string_view line = trimmed(source.substr(0, end));
    source.remove_prefix(end == std::string_view::npos ? source.size() : end + 1);
    ++lineNumber;
    if (line.empty() || line.front() == '#') continue;
    std::size_t equals = line.find('=');
    std::string_view id = trimmed(line.substr(0, equals));
    if (equals == std::string_view::npos || id.empty() ||
        id.find_first_of(" \t") != std::string_view::npos) {
      throw std::invalid_argument("message line " + std::to_string(lineNumber) +
                                  " is not \"id = text\"");
    }
    if (find(id)) throw std::invalid_argument("message " + std::string(id) + " given twice");
    entries_.push_back({id, trimmed(line.substr(equals + 1))});
  }
}

std::optional<std::string_view> MessageCatalogue::find(std::string_view id) const {
  auto entry =
      std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
  if (entry == entries_.end()) return std::nullopt;
  return entry->text;
}

std::string MessageCatalogue::format(const Message& message) const {
  std::optional<std::string_view> text = find(message.id);
  if (!text) throw std::out_of_range("no message " + std::string(message.id));
  return fillIn(*text, message.args);
}

std::vector<std::string_view> MessageCatalogue::ids() const {
  std::vector<std::string_view> ids;
  for (const Entry& entry : entries_) ids.push_back(entry.id);
  return ids;
}

std::string fillIn(std::string_view text, std::span<const MessageArg> args) {
  std::string out;
  walk(
      text, [&](std::string_view literal) { out += literal; },
      [&](std::string_view name) {
        auto arg = std::find_if(args.begin(), args.end(),
                                [name](const MessageArg& a) { return a.name == name; });
        if (arg == args.end()) {
          out += '{';
          out += name;
          out += '}';
        } else {
          out += arg->value;
        }
      });
  return out;
}

std::vector<std::string_view> argumentNames(std::string_view text) {
  std::vector<std::string_view> names;
  walk(
      text, [](std::string_view) {},
      [&](std::string_view name) {
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
      });
  return names;
}

}  // namespace wardrift
