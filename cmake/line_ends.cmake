# Line ends of a program's output, checked on its bytes: file(READ) drops the
# CR of CR LF, so the text alone cannot tell them apart.

# Fails unless every LF of `file` follows a CR.
function(require_crlf_line_ends file)
  file(READ ${file} hex HEX)
  string(REGEX REPLACE "(..)" " \\1" bytes "${hex}")
  string(REPLACE " 0d 0a" "" without_cr_lf "${bytes}")
  if(without_cr_lf MATCHES " 0a")
    file(READ ${file} text)
    message(FATAL_ERROR "not every line ends with CR LF:\n${text}")
  endif()
endfunction()
