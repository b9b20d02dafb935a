// Text as a terminal shows it: bytes from files made harmless, the columns a
// text takes, and lines wrapped at words to a console's width.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace wardrift {

// `bytes` with every control character (C0, DEL, and C1 as UTF-8 encodes
// it) and every byte that is not part of valid UTF-8 written as \xNN, so
// that nothing from a file can move a terminal's cursor, retitle or clear it.
std::string shownText(std::string_view bytes);

// The columns `utf8` takes in a terminal: two for an East Asian wide
// character, none for a combining mark, one for anything else (an invalid
// byte too).
std::size_t displayWidth(std::string_view utf8);

// `utf8` broken into lines of at most `width` columns: at spaces, and
// between two characters where one of them is wide (Chinese has no spaces),
// never before a closing punctuation mark. The first line is indented by
// `firstIndent` spaces, the others by `indent`; a word longer than a line is
// cut. Each '\n' of the text starts a new line too. The lines are joined by
// '\n', with none after the last.
std::string wrapText(std::string_view utf8, std::size_t width, std::size_t firstIndent = 0,
                     std::size_t indent = 0);

}  // namespace wardrift
