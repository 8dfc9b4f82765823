# One function per kind of target, so that every target of the project gets
# the same settings: warnings, the repository root on the include path, the
# language level and the precompiled headers of its kind. A CMakeLists.txt
# names sources, libraries and what is particular to its target, nothing more.
#
#   project_library          shared library, installed
#   project_static_library   static (or OBJECT) library used inside the build
#   project_module           backend module opened at run time
#   project_program          program
#   project_test             GoogleTest program registered with CTest
#   project_fuzzer           fuzzing harness
#   project_example          example built against the installed package

set(DEWDROP_WARNINGS -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)

# Installed headers live in one folder of the project's own under the include
# directory (include/zel/platform/…, include/zel/zelutils/…), so they keep the
# paths they are included by here.
set(DEWDROP_INCLUDE_FOLDER zel)

# Precompiled headers: the standard headers most of the tree includes, and for
# tests GoogleTest on top. Each translation unit otherwise parses some 50,000
# lines of them again. Kept to headers that do not depend on the target's own
# definitions, so one list serves every target of a kind.
option(DEWDROP_PRECOMPILED_HEADERS "Precompile the headers shared by each kind of target" OFF)
set(DEWDROP_PCH_STANDARD
  <algorithm> <chrono> <cmath> <cstdint> <expected> <filesystem> <functional> <map>
  <memory> <mutex> <optional> <string> <string_view> <vector>)
set(DEWDROP_PCH_TEST ${DEWDROP_PCH_STANDARD} <gmock/gmock.h> <gtest/gtest.h>)

# Lists the .cpp files under the calling folder (recursively) into `out`.
function(project_folder_sources out)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# The settings every compiled target shares. `scope` is the scope of the
# include root: PUBLIC for a library other targets build on, PRIVATE else.
function(project_compile_settings name scope pch)
  target_compile_options(${name} PRIVATE ${DEWDROP_WARNINGS})
  target_include_directories(${name} ${scope} $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>)
  target_compile_features(${name} ${scope} cxx_std_23)
  if(DEWDROP_PRECOMPILED_HEADERS AND NOT pch STREQUAL NONE)
    target_precompile_headers(${name} PRIVATE ${DEWDROP_PCH_${pch}})
    # ccache hashes the precompiled header's preprocessed form only with this.
    target_compile_options(${name} PRIVATE -fpch-preprocess)
  endif()
endfunction()

# project_library(<name> [MODULE_FOLDERS <folder> ...]) builds a shared library
# from the .cpp files of the calling folder (recursively), with the repository
# root on the include path, so headers are included as
# "platform/foundation/runloop/RunLoop.h". The sources under each MODULE_FOLDERS
# subfolder belong to the library's backend modules, not to the library.
function(project_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "MODULE_FOLDERS")
  project_folder_sources(sources)
  foreach(folder IN LISTS arg_MODULE_FOLDERS)
    # Compared as a prefix, not a pattern: the checkout's own path may hold
    # the folder's name or characters a pattern treats specially.
    set(prefix "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/")
    string(LENGTH "${prefix}" prefix_length)
    set(kept)
    foreach(source IN LISTS sources)
      string(SUBSTRING "${source}" 0 ${prefix_length} start)
      if(NOT start STREQUAL prefix)
        list(APPEND kept ${source})
      endif()
    endforeach()
    set(sources ${kept})
  endforeach()
  add_library(${name} SHARED ${sources})
  project_compile_settings(${name} PUBLIC STANDARD)
  target_include_directories(${name} PUBLIC
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/${DEWDROP_INCLUDE_FOLDER}>)
  set_target_properties(${name} PROPERTIES
    VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR})
  set_property(GLOBAL APPEND PROPERTY DEWDROP_INSTALLED_LIBRARIES ${name})
endfunction()

# project_static_library(<name> [OBJECT] [INCLUDE_OWN_FOLDER] [SOURCES ...]
#                        [LIBS ...]) builds a library linked into the project's
# own programs and tests, never installed: static, or a set of objects with
# OBJECT. Without SOURCES it takes the .cpp files of the calling folder
# (recursively). LIBS are linked publicly. With INCLUDE_OWN_FOLDER the calling
# folder is an include root too, for helpers included by their short path
# ("testing/TemporaryDirectory.h").
function(project_static_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "OBJECT;INCLUDE_OWN_FOLDER" "" "SOURCES;LIBS")
  set(sources ${arg_SOURCES})
  if(NOT sources)
    project_folder_sources(sources)
  endif()
  if(arg_OBJECT)
    add_library(${name} OBJECT ${sources})
  else()
    add_library(${name} STATIC ${sources})
  endif()
  project_compile_settings(${name} PUBLIC STANDARD)
  if(arg_INCLUDE_OWN_FOLDER)
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  target_link_libraries(${name} PUBLIC ${arg_LIBS})
endfunction()

# project_module(<name> [FILE <file name>] SOURCES ... [LIBS ...] [NOT_INSTALLED])
# builds a backend module: a shared object that a front library opens at run
# time from its own folder (lib<file name>.so beside it, in the build tree and
# installed), so that no program maps the heavy engine behind it before it is
# needed. FILE defaults to the target's name; NOT_INSTALLED is for modules
# that only tests load.
function(project_module name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "NOT_INSTALLED" "FILE" "SOURCES;LIBS")
  if(NOT arg_FILE)
    set(arg_FILE ${name})
  endif()
  add_library(${name} MODULE ${arg_SOURCES})
  set_target_properties(${name} PROPERTIES
    PREFIX "lib"
    OUTPUT_NAME ${arg_FILE}
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_LIBRARY_OUTPUT_DIRECTORY})
  # A module made of another target's objects compiles nothing of its own.
  set(pch STANDARD)
  list(FILTER arg_SOURCES EXCLUDE REGEX "^\\$<TARGET_OBJECTS:")
  if(NOT arg_SOURCES)
    set(pch NONE)
  endif()
  project_compile_settings(${name} PRIVATE ${pch})
  target_link_libraries(${name} PRIVATE ${arg_LIBS})
  if(NOT arg_NOT_INSTALLED)
    install(TARGETS ${name} LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
  endif()
endfunction()

# project_program(<name> [SOURCES ...] [LIBS ...]) builds a program into bin/
# of the build tree. Without SOURCES it takes the .cpp files of the calling
# folder (recursively).
function(project_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBS")
  set(sources ${arg_SOURCES})
  if(NOT sources)
    project_folder_sources(sources)
  endif()
  add_executable(${name} ${sources})
  project_compile_settings(${name} PRIVATE STANDARD)
  target_link_libraries(${name} PRIVATE ${arg_LIBS})
endfunction()

# project_test(<name> SOURCES ... LIBS ... [PROPERTIES ...] [ENVIRONMENT VAR=value ...])
# builds one GoogleTest program and registers each of its tests with CTest.
# Test discovery passes properties on as a flat list, so a list-valued
# ENVIRONMENT property would keep only its first variable: variables go through
# their own keyword instead, one argument each, and the tests run under
# `cmake -E env` with all of them.
function(project_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBS;PROPERTIES;ENVIRONMENT")
  add_executable(${name} ${arg_SOURCES})
  project_compile_settings(${name} PRIVATE TEST)
  # gtest_main is an archive: a test program with its own main() keeps it.
  target_link_libraries(${name} PRIVATE ${arg_LIBS} GTest::gmock GTest::gtest GTest::gtest_main)
  if(arg_ENVIRONMENT)
    set_target_properties(${name} PROPERTIES
      CROSSCOMPILING_EMULATOR "${CMAKE_COMMAND};-E;env;${arg_ENVIRONMENT}")
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES ${arg_PROPERTIES})
endfunction()

# project_fuzzer(<name> SOURCES ... LIBS ... [DEFINITIONS ...]) builds the
# harness fuzz_<name> around the shared entry point (the fuzz_main objects)
# as part of `fuzz_harnesses`, and with the test suite replays its corpus
# (corpus/<name> beside the calling CMakeLists.txt) as a test. A harness whose
# libraries are not part of this build is left out.
function(project_fuzzer name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBS;DEFINITIONS")
  foreach(library IN LISTS arg_LIBS)
    if(NOT TARGET ${library})
      return()
    endif()
  endforeach()
  project_program(fuzz_${name} SOURCES $<TARGET_OBJECTS:fuzz_main> ${arg_SOURCES} LIBS ${arg_LIBS})
  target_compile_definitions(fuzz_${name} PRIVATE ${arg_DEFINITIONS})
  add_dependencies(fuzz_harnesses fuzz_${name})
  if(DEWDROP_BUILD_TESTS)
    add_test(NAME fuzz.corpus.${name} COMMAND fuzz_${name} ${CMAKE_CURRENT_SOURCE_DIR}/corpus/${name})
  endif()
endfunction()

# project_example(<name> SOURCES ... LIBS ...) builds an example program in a
# project of its own against the installed package, and tests that it answers
# --help with its usage and refuses an unknown option. Examples include this
# file by its path in the source tree; nothing else of it applies to them.
function(project_example name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBS")
  add_executable(${name} ${arg_SOURCES})
  target_compile_options(${name} PRIVATE ${DEWDROP_WARNINGS})
  target_compile_features(${name} PRIVATE cxx_std_23)
  target_link_libraries(${name} PRIVATE ${arg_LIBS})
  add_test(NAME ${name}.help COMMAND ${name} --help)
  set_tests_properties(${name}.help PROPERTIES PASS_REGULAR_EXPRESSION "Usage: ${name}")
  add_test(NAME ${name}.unknown_option COMMAND ${name} --no-such-option)
  set_tests_properties(${name}.unknown_option PROPERTIES WILL_FAIL TRUE)
endfunction()
