# vantor_floor(<name> [USES <target>...] [PRIVATE <target>...])
#
# Makes the static library vantor_<name> from src/<name>/, leaving out any main.cpp.
function(vantor_floor name)
    cmake_parse_arguments(arg "" "" "USES;PRIVATE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(vantor_${name} STATIC ${sources})
    target_include_directories(vantor_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(vantor_${name} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE})
    vantor_precompile(vantor_${name})
endfunction()

# vantor_tests(<name> FOLDERS <folder>... USES <target>...)
#
# Makes the program <name>_tests from folders of tests/. CTest runs each case in its own process.
function(vantor_tests name)
    cmake_parse_arguments(arg "" "" "FOLDERS;USES" ${ARGN})
    list(TRANSFORM arg_FOLDERS REPLACE "(.+)" "${PROJECT_SOURCE_DIR}/tests/\\1/*.cpp")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${arg_FOLDERS})
    add_executable(${name}_tests ${sources})
    if(VANTOR_SANITIZE)
        target_sources(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests/third_party_leaks.cpp)
    endif()
    target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name}_tests PRIVATE ${arg_USES} GTest::gmock GTest::gtest_main)
    vantor_precompile(${name}_tests <gmock/gmock.h> <gtest/gtest.h>)
    gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()

function(vantor_precompile target)
    target_precompile_headers(${target} PRIVATE <algorithm> <array> <cmath> <filesystem> <functional> <map>
        <memory> <optional> <span> <string> <unordered_map> <vector> ${ARGN})
endfunction()

# Nearly every file above the core begins with these two, and they are half of its time to compile.
function(vantor_precompile_core)
    foreach(target ${ARGN})
        target_precompile_headers(${target} PRIVATE [["core/app_core_layer.h"]] [["foundation/ui/build.h"]])
    endforeach()
endfunction()
