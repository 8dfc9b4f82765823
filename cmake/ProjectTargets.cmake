# One function per kind of target, so that every target of the project gets
# the same settings: warnings, the repository root on the include path, the
# language level, the precompiled headers of its kind and unity batches. A CMakeLists.txt
# names sources, libraries and what is particular to its target, nothing more.
#
#   project_library          shared library, installed
#   project_static_library   static (or OBJECT) library used inside the build
#   project_module           engine: a module a front library opens on first use
#   project_test_module      module that only tests open
#   project_program          program
#   project_test             GoogleTest program registered with CTest
#   project_fuzzer           fuzzing harness
#
# The examples are not in this list: each is a project of its own, written as
# a developer of a companion app writes one against the installed package, so
# it builds when copied out of this tree.

set(DEWDROP_WARNINGS -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)

# Installed headers live in one folder of the project's own under the include
# directory (include/zel/platform/…, include/zel/zelutils/…), so they keep the
# paths they are included by here.
set(DEWDROP_INCLUDE_FOLDER zel)

# Precompiled headers: the standard headers most of the tree includes, and for
# tests GoogleTest on top. Each translation unit otherwise parses some 50,000
# lines of them again. Kept to headers that do not depend on the target's own
# definitions, so one list serves every target of a kind.
option(DEWDROP_PRECOMPILED_HEADERS "Precompile the headers shared by each kind of target" ON)
set(DEWDROP_PCH_STANDARD
  <algorithm> <chrono> <cmath> <cstdint> <expected> <filesystem> <functional> <map>
  <memory> <mutex> <optional> <string> <string_view> <vector>)
set(DEWDROP_PCH_TEST ${DEWDROP_PCH_STANDARD} <gmock/gmock.h> <gtest/gtest.h>)

# Each list is compiled once, by a target of its own, and every target of the
# kind reuses it. GCC takes a precompiled header only into a compilation with
# the same -fPIC or -fPIE and with every macro that was defined when it was
# made, so the owners define nothing (a shared library's <name>_EXPORTS would
# shut out every other target) and there is one per position-independence
# flag: libraries and modules are compiled with -fPIC, programs with -fPIE.
# For the same reason every target compiles with -pthread, which GLib's, GTK's
# and the thread library's flags bring to some: the _REENTRANT it defines
# (which changes nothing for C++ with the GNU C library) would else shut
# those out.
if(DEWDROP_PRECOMPILED_HEADERS)
  # A target compiles nothing without a source; the header is built beside it.
  set(DEWDROP_PCH_UNIT ${PROJECT_BINARY_DIR}/precompiled-headers.cpp)
  file(CONFIGURE OUTPUT ${DEWDROP_PCH_UNIT}
    CONTENT "// The precompiled headers of one kind of target are built beside this unit.\n")
  # ccache takes a compilation with a precompiled header into its cache only
  # when told that the header's macros and __TIME__ may be trusted; added to
  # whatever the cache's own configuration already relaxes.
  set(launcher_name)
  if(CMAKE_CXX_COMPILER_LAUNCHER)
    list(GET CMAKE_CXX_COMPILER_LAUNCHER 0 launcher)
    get_filename_component(launcher_name "${launcher}" NAME)
  endif()
  if(launcher_name STREQUAL "ccache")
    execute_process(COMMAND ${launcher} --get-config sloppiness
      OUTPUT_VARIABLE sloppiness OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    string(REPLACE " " "" sloppiness "${sloppiness}")
    string(REPLACE "," ";" sloppiness "${sloppiness}")
    list(APPEND sloppiness pch_defines time_macros)
    list(REMOVE_DUPLICATES sloppiness)
    list(REMOVE_ITEM sloppiness "")
    string(REPLACE ";" "," sloppiness "${sloppiness}")
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=${sloppiness} ${CMAKE_CXX_COMPILER_LAUNCHER})
  endif()
endif()

# Unity builds: a target's sources are compiled in batches, each batch one
# translation unit, so the headers and templates they share (the JSON library,
# fmt, GoogleTest) are parsed, instantiated and optimised once per batch
# instead of once per file. A name a file keeps to itself (anonymous
# namespace, static) must therefore be unique among the files of its target.
option(DEWDROP_UNITY_BUILD "Compile the sources of each target in batches" ON)
set(DEWDROP_UNITY_BATCH_SIZE 8)

# The target that owns the precompiled header of `kind` (STANDARD or TEST) for
# targets of `type` (a target type), created on first use; in `out`.
function(project_pch_owner out kind type)
  if(type STREQUAL "EXECUTABLE")
    set(position pie)
  else()
    set(position pic)
  endif()
  string(TOLOWER "dewdrop_pch_${kind}_${position}" owner)
  if(NOT TARGET ${owner})
    add_library(${owner} OBJECT ${DEWDROP_PCH_UNIT})
    target_compile_options(${owner} PRIVATE ${DEWDROP_WARNINGS} -pthread -fpch-preprocess -Winvalid-pch)
    target_compile_features(${owner} PRIVATE cxx_std_23)
    if(position STREQUAL "pie")
      set_target_properties(${owner} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
      target_compile_options(${owner} PRIVATE ${CMAKE_CXX_COMPILE_OPTIONS_PIE})
    endif()
    if(kind STREQUAL "TEST")
      target_link_libraries(${owner} PRIVATE GTest::gmock GTest::gtest)
    endif()
    target_precompile_headers(${owner} PRIVATE ${DEWDROP_PCH_${kind}})
  endif()
  set(${out} ${owner} PARENT_SCOPE)
endfunction()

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
    get_target_property(type ${name} TYPE)
    project_pch_owner(owner ${pch} ${type})
    target_precompile_headers(${name} REUSE_FROM ${owner})
    # ccache hashes the precompiled header's preprocessed form only with
    # -fpch-preprocess; a header GCC refuses would otherwise cost its time
    # unnoticed.
    target_compile_options(${name} PRIVATE -pthread -fpch-preprocess -Winvalid-pch)
  endif()
  if(DEWDROP_UNITY_BUILD)
    # A batch includes its sources, so GCC takes each for a header and warns
    # of every test fixture kept in an anonymous namespace, which is where a
    # source file's own fixtures belong.
    target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
  endif()
  set_target_properties(${name} PROPERTIES
    UNITY_BUILD ${DEWDROP_UNITY_BUILD}
    UNITY_BUILD_MODE BATCH
    UNITY_BUILD_BATCH_SIZE ${DEWDROP_UNITY_BATCH_SIZE})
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

# project_module(<front target> <front> <implementation> SOURCES ... [LIBS ...])
# builds an engine: a shared object that the front library opens at run time
# from its own folder (in the build tree and installed), so that no program
# maps the heavy library behind it before it is needed. The names follow the
# one scheme of platform/foundation/modules/Engine.h: the target is
# <front target>_engine_<implementation>, the file
# lib<front>_engine_<implementation>.so, its entry point
# <front>_engine_<implementation>.
function(project_module front_target front implementation)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "" "SOURCES;LIBS")
  project_shared_object(${front_target}_engine_${implementation} ${front}_engine_${implementation}
    SOURCES ${arg_SOURCES} LIBS ${arg_LIBS})
  install(TARGETS ${front_target}_engine_${implementation} LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
endfunction()

# project_test_module(<name> SOURCES ... [LIBS ...]) builds a shared object
# that only tests open at run time (lib<name>.so in the library folder), never
# installed.
function(project_test_module name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBS")
  project_shared_object(${name} ${name} SOURCES ${arg_SOURCES} LIBS ${arg_LIBS})
endfunction()

# What engines and test modules share: a MODULE library named lib<file>.so in
# the library folder, compiled with the project's settings.
function(project_shared_object name file)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "SOURCES;LIBS")
  add_library(${name} MODULE ${arg_SOURCES})
  set_target_properties(${name} PROPERTIES
    PREFIX "lib"
    OUTPUT_NAME ${file}
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_LIBRARY_OUTPUT_DIRECTORY})
  # A module made of another target's objects compiles nothing of its own.
  set(pch STANDARD)
  list(FILTER arg_SOURCES EXCLUDE REGEX "^\\$<TARGET_OBJECTS:")
  if(NOT arg_SOURCES)
    set(pch NONE)
  endif()
  project_compile_settings(${name} PRIVATE ${pch})
  target_link_libraries(${name} PRIVATE ${arg_LIBS})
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
  # A table's cases are named by its name generator; the printed value of the
  # parameter (raw bytes for a struct) would only be appended to that name.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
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
