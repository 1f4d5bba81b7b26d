# Run after a test executable is linked: lists its test suites and writes the
# ctest file that runs them.
#
#   cmake -D TEST_EXECUTABLE=<file> -D TEST_PREFIX=<name> -D TEST_DIRECTORY=<dir>
#         -D OUTPUT=<ctest file> [-D SLOW=<suite>,<suite>...] [-D COST=<cost>] -P TestSuites.cmake
#
# The cases of an executable run in one process, the test <name>: the start of
# a sanitized process costs more than most cases do. A SLOW suite, whose cases
# each take many seconds of real work, gives a test per case instead
# (<name>.<suite>.<case>), started before the others so that none of them is
# left running alone at the end; so is the test <name> when its COST (100 by
# default) says it runs as long. The file defines <name>_TESTS, the names of
# the tests it adds, for the properties the tests share.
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
set(suites 0)
set(slow_filters)
set(slow_cases)
foreach(line IN LISTS lines)
    if(line MATCHES "^([^ #]+)\\.( |$)")
        set(suite "${CMAKE_MATCH_1}")
        # The suite's name without its instantiation ("Arvot/Suite", "Suite/0",
        # "Arvot/Suite/0"), as the executable's SLOW names it.
        string(REGEX REPLACE "/[0-9]+$" "" plain "${suite}")
        string(REGEX REPLACE "^[^/]+/" "" plain "${plain}")
        if(plain IN_LIST slow OR suite IN_LIST slow)
            set(per_case TRUE)
            list(APPEND slow_filters "${suite}.*")
        else()
            set(per_case FALSE)
        endif()
        math(EXPR suites "${suites} + 1")
    elseif(per_case AND line MATCHES "^  ([^ ]+)")
        list(APPEND slow_cases "${suite}.${CMAKE_MATCH_1}")
    endif()
endforeach()
if(suites EQUAL 0)
    message(FATAL_ERROR "${TEST_EXECUTABLE} lists no tests")
endif()

foreach(case IN LISTS slow_cases)
    add_ctest("${TEST_PREFIX}.${case}" "${case}" 1000)
endforeach()
list(LENGTH slow_filters slow_suites)
if(slow_suites LESS suites)
    string(REPLACE ";" ":" others "${slow_filters}")
    if(others)
        set(others "*-${others}")
    else()
        set(others "*")
    endif()
    if(NOT COST)
        set(COST 100)
    endif()
    add_ctest("${TEST_PREFIX}" "${others}" ${COST})
endif()

# Written only when it changes, so that ctest and the build see a stable file.
if(EXISTS "${OUTPUT}")
    file(READ "${OUTPUT}" previous)
    if(previous STREQUAL content)
        return()
    endif()
endif()
file(WRITE "${OUTPUT}" "${content}")
