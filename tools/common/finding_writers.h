// The forms in which both tools write findings for machines and editors.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "tools/common/finding.h"
#include "tools/common/message.h"

namespace wardrift {

using Json = nlohmann::ordered_json;  // keys in the order they are written

// "FILE:LINE:COLUMN: SEVERITY CODE: message", as compilers write their
// diagnostics and editors' problem matchers and CI annotations read them;
// LINE and COLUMN are left out where the place has none. The severity is
// "warning" for a note or a warning, "error" for a problem. Names from a
// file are escaped (shownText); no line end.
std::string compilerStyleLine(const Finding& finding, const MessageCatalogue& messages);

// One finding as JSON: code, severity, file, line, column (null where none),
// message_id, message, args, todo (null, or its message_id and message),
// details.
Json findingJson(const Finding& finding, const MessageCatalogue& messages);

// `value` on one line, with a space after each comma and colon; text that is
// not UTF-8 (a POSIX path can be any bytes) has U+FFFD in place of the bad
// bytes. No line end.
std::string oneLineJson(const Json& value);

}  // namespace wardrift
