# Test programs: GoogleTest, discovered before each run so that a test that
# hangs (an unanswered modal window, say) fails on its timeout instead.
enable_testing()
find_package(GTest REQUIRED)
include(GoogleTest)

# tq7_add_test(NAME SOURCES files... LIBS targets... [GUI])
# A GUI test links the shared main that owns the QApplication; the others
# link GoogleTest's own main.
function(tq7_add_test name)
  cmake_parse_arguments(T "GUI" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  if(T_GUI)
    target_link_libraries(${name} PRIVATE ${T_LIBS} tq7_gui_test_main GTest::gtest)
  else()
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest_main)
  endif()
  # Where the fixture decks are, so a test binary also runs by hand.
  target_compile_definitions(${name} PRIVATE TQ7_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data")
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
    PROPERTIES TIMEOUT 120)
endfunction()
