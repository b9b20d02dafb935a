# The plug-in DLL exports nothing, imports only system DLLs of Windows, adds
# no exception handler to the process, holds no code that throws or unwinds
# (its link map names none), and carries its version information.
# Run with -DDLL=... -DOBJDUMP=... -DMAP=...
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${OBJDUMP} -p ${DLL} OUTPUT_VARIABLE headers RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "objdump failed on ${DLL}")
endif()

# An export table, if there is one, must name nothing.
string(REGEX MATCH "\\[Ordinal/Name Pointer\\] Table[^\n]*\n[ \t]+\\[[^\n]*" named "${headers}")
if(named)
  message(FATAL_ERROR "the DLL exports names:\n${named}")
endif()
string(REGEX MATCH "Export Address Table -- Ordinal Base[^\n]*\n[ \t]+\\[[^\n]*" exported "${headers}")
if(exported)
  message(FATAL_ERROR "the DLL exports functions:\n${exported}")
endif()

string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${headers}")
if(NOT imports)
  message(FATAL_ERROR "no import table found")
endif()
set(system_dlls kernel32.dll msvcrt.dll user32.dll advapi32.dll)
foreach(line IN LISTS imports)
  string(REPLACE "DLL Name: " "" name "${line}")
  string(STRIP "${name}" name)
  string(TOLOWER "${name}" lower)
  if(NOT lower IN_LIST system_dlls)
    message(FATAL_ERROR "the DLL imports ${name}, which is no system DLL of Windows")
  endif()
  message(STATUS "imports ${name}")
endforeach()

# A process-wide exception handler would change how the host's own exceptions
# are dispatched; the posix thread runtime installs one at load.
if(headers MATCHES "AddVectoredExceptionHandler")
  message(FATAL_ERROR "the DLL installs a vectored exception handler")
endif()

# An exception thrown on a game thread would need memory and an unwinder;
# another module's libgcc_s_dw2-1.dll would even take the DLL's unwind tables.
file(STRINGS ${MAP} throwing REGEX "^ +0x[0-9a-f]+ +(__cxa_throw|_Unwind_RaiseException)$")
if(throwing)
  message(FATAL_ERROR "the DLL links code that throws:\n${throwing}")
endif()

file(STRINGS ${DLL} product ENCODING UTF-16LE REGEX "Wardrift")
if(NOT product)
  message(FATAL_ERROR "no version information naming Wardrift")
endif()
message(STATUS "exports nothing; version information present")
