# Run after a test executable is linked: lists its test suites and writes the
# ctest file that makes each suite one test, its cases run in one process.
#
#   cmake -D TEST_EXECUTABLE=<file> -D TEST_PREFIX=<name> -D TEST_DIRECTORY=<dir>
#         -D OUTPUT=<ctest file> [-D SLOW=<suite>,<suite>...] -P TestSuites.cmake
#
# The file defines <name>_TESTS, the names of the tests it adds, for the
# properties the tests share. A suite instantiated with values or types gives a
# test per instantiation ("Arvot/Suite", "Suite/0"), as GoogleTest lists them.
# A SLOW suite, whose cases each take many seconds of real work, gives a test
# per case instead, started before the others so that none of them is left
# running alone at the end.
cmake_minimum_required(VERSION 3.25)

execute_process(
    COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests
    WORKING_DIRECTORY "${TEST_DIRECTORY}"
    OUTPUT_VARIABLE listing
    ERROR_VARIABLE errors
    RESULT_VARIABLE result
    TIMEOUT 120)
if(NOT result EQUAL 0)
    file(REMOVE "${OUTPUT}")
    message(FATAL_ERROR "${TEST_EXECUTABLE} --gtest_list_tests failed (${result}):\n${listing}\n${errors}")
endif()

# A list element may not hold a ';' of its own: none of our names has one, and a
# type parameter's comment that does is cut off before the lines are split.
string(REPLACE ";" "," listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
string(REPLACE "," ";" slow "${SLOW}")

macro(add_ctest test filter cost)
    string(APPEND content
        "add_test([==[${test}]==] [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${filter}]==])\n"
        "set_tests_properties([==[${test}]==] PROPERTIES WORKING_DIRECTORY [==[${TEST_DIRECTORY}]==] COST ${cost})\n"
        "list(APPEND ${TEST_PREFIX}_TESTS [==[${test}]==])\n")
endmacro()

set(content "set(${TEST_PREFIX}_TESTS)\n")
set(cases 0)
set(suites 0)
foreach(line IN LISTS lines)
    if(line MATCHES "^([^ #]+)\\.( |$)")
        set(suite "${CMAKE_MATCH_1}")
        # The suite's name without its instantiation, as the executable's SLOW names it.
        string(REGEX REPLACE "^[^/]+/([^/]+)$" "\\1" plain "${suite}")
        string(REGEX REPLACE "/[0-9]+$" "" plain "${plain}")
        if(plain IN_LIST slow OR suite IN_LIST slow)
            set(per_case TRUE)
        else()
            set(per_case FALSE)
            add_ctest("${TEST_PREFIX}.${suite}" "${suite}.*" 0)
        endif()
        math(EXPR suites "${suites} + 1")
    elseif(line MATCHES "^  ([^ ]+)")
        if(per_case)
            add_ctest("${TEST_PREFIX}.${suite}.${CMAKE_MATCH_1}" "${suite}.${CMAKE_MATCH_1}" 1000)
        endif()
        math(EXPR cases "${cases} + 1")
    endif()
endforeach()
if(suites EQUAL 0)
    message(FATAL_ERROR "${TEST_EXECUTABLE} lists no tests")
endif()
string(APPEND content "set(${TEST_PREFIX}_CASES ${cases})\n")

# Written only when it changes, so that ctest and the build see a stable file.
if(EXISTS "${OUTPUT}")
    file(READ "${OUTPUT}" previous)
    if(previous STREQUAL content)
        return()
    endif()
endif()
file(WRITE "${OUTPUT}" "${content}")
