/*
 * Renders a finding as a compiler-style line or as a JSON object, which oneLineJson can then put
 * on one line. Both forms take their sentences from the given MessageCatalogue. The compiler-style
 * line escapes file name and sentence through shownText, while the JSON holds the strings as they
 * are and leaves escaping to the library's dump.
 */
#include "tools/common/finding_writers.h"

#include "tools/common/display_text.h"

namespace wardrift {
namespace {

Json orNullIfZero(std::uint32_t value) {
  return value == 0 ? Json(nullptr) : Json(value);
}

Json messageJson(const Message& message, const MessageCatalogue& messages) {
  Json args = Json::object();
  for (const MessageArg& arg : message.args) args[std::string(arg.name)] = arg.value;
  return {{"message_id", message.id}, {"message", messages.format(message)}, {"args", args}};
}

}  // namespace

std::string compilerStyleLine(const Finding& finding, const MessageCatalogue& messages) {
  std::string line = shownText(finding.place.file) + ":";
  // A column is written only after a line number, as in "name:12:5: warning W231: ".
  if (finding.place.line != 0) {
    line += std::to_string(finding.place.line) + ":";
    if (finding.place.column != 0) line += std::to_string(finding.place.column) + ":";
  }
  // Only kProblem becomes an error; kFine and kNote are written as warnings too.
  line += finding.severity == Severity::kProblem ? " error " : " warning ";
  line += finding.code;
  line += ": ";
  // A line feed in the sentence becomes \x0A, which keeps the finding on one line.
  line += shownText(messages.format(finding.message));
  return line;
}

Json findingJson(const Finding& finding, const MessageCatalogue& messages) {
  Json message = messageJson(finding.message, messages);
  Json details = Json::object();
  for (const auto& [key, value] : finding.details) details[std::string(key)] = value;
  return {{"code", finding.code},
          {"severity", severityName(finding.severity)},
          {"file", finding.place.file},
          {"line", orNullIfZero(finding.place.line)},
          {"column", orNullIfZero(finding.place.column)},
          {"message_id", message["message_id"]},
          {"message", message["message"]},
          {"args", message["args"]},
          {"todo", finding.todo ? messageJson(*finding.todo, messages) : Json(nullptr)},
          {"details", details}};
}

// The library's compact form in one pass, then a space after each comma and
// colon that stands outside a string.
std::string oneLineJson(const Json& value) {
  // With the replace handler, invalid UTF-8 in a string becomes U+FFFD; the default handler would
  // throw.
  std::string compact = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  std::string line;
  line.reserve(compact.size() + compact.size() / 8);
  bool inString = false;
  bool escaped = false;
  for (char c : compact) {
    line += c;
    if (inString) {
      // The character after a backslash is passed over, so \" does not end the string.
      // {"a":"b,c","d":1} becomes {"a": "b,c", "d": 1}.
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == ',' || c == ':') {
      line += ' ';
    }
  }
  return line;
}

}  // namespace wardrift
