// Standard output as both tools write it: in binary mode, with the line ends
// written by the tools themselves. Text ends its lines with CR LF on Windows,
// as Windows editors have them, and with LF elsewhere; the bytes of names go
// out as they are.
#pragma once

#include <cstdio>
#include <ostream>
#include <streambuf>
#include <string_view>

namespace wardrift {

inline constexpr std::string_view kLf = "\n";
inline constexpr std::string_view kCrLf = "\r\n";
#ifdef _WIN32
inline constexpr std::string_view kTextLineEnd = kCrLf;
#else
inline constexpr std::string_view kTextLineEnd = kLf;
#endif

// Puts standard output in binary mode, where the C runtime would otherwise
// turn each LF into CR LF itself (Windows); elsewhere it already is.
void useBinaryStandardOutput();

// A stream onto a C file that writes each '\n' as `lineEnd`. A failed write
// sets the stream's badbit, so that a flush tells whether all of it went out.
class LineEndStream final : public std::ostream {
 public:
  LineEndStream(std::FILE* file, std::string_view lineEnd);

 private:
  class Buffer final : public std::streambuf {
   public:
    Buffer(std::FILE* file, std::string_view lineEnd) : file_(file), lineEnd_(lineEnd) {}

   protected:
    int_type overflow(int_type c) override;
    int sync() override;

   private:
    std::FILE* file_;
    std::string_view lineEnd_;
  };
  Buffer buffer_;
};

}  // namespace wardrift
