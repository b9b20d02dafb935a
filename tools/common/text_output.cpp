/*
 * Buffer sets up no put area, so each character written to the stream goes through overflow and on
 * to the C file.
 */
#include "tools/common/text_output.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace wardrift {

void useBinaryStandardOutput() {
#ifdef _WIN32
  _setmode(_fileno(stdout), _O_BINARY);
#endif
}

LineEndStream::LineEndStream(std::FILE* file, std::string_view lineEnd)
    : std::ostream(nullptr), buffer_(file, lineEnd) {
  // The base is built before buffer_ and so starts without a buffer, which sets badbit; attaching
  // the buffer here clears it.
  rdbuf(&buffer_);
}

LineEndStream::Buffer::int_type LineEndStream::Buffer::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  if (traits_type::to_char_type(c) == '\n') {
    if (std::fwrite(lineEnd_.data(), 1, lineEnd_.size(), file_) != lineEnd_.size()) {
      return traits_type::eof();
    }
  } else if (std::fputc(c, file_) == EOF) {
    return traits_type::eof();
  }
  return c;
}

int LineEndStream::Buffer::sync() {
  return std::fflush(file_) == 0 ? 0 : -1;
}

}  // namespace wardrift
