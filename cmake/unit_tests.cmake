# GoogleTest and the one way a test program is declared.
if(WIN32)
  # GoogleTest built from Debian's sources for the cross build.
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
else()
  find_package(GTest REQUIRED)
endif()
include(GoogleTest)

# A test program; it runs natively and, in the cross build, under wine.
function(wardrift_unit_test name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE wardrift_test_support GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  if(CMAKE_CROSSCOMPILING)
    # One wine start per program, not per test case.
    add_test(NAME ${name} COMMAND ${name})
  else()
    gtest_discover_tests(${name})
  endif()
endfunction()
