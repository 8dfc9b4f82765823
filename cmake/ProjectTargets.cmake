# Helpers that give every target of the project the same settings.

set(DEWDROP_WARNINGS -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)

# Installed headers live in one folder of the project's own under the include
# directory (include/zel/platform/…, include/zel/zelutils/…), so they keep the
# paths they are included by here.
set(DEWDROP_INCLUDE_FOLDER zel)

# project_library(<name> [MODULE_FOLDERS <folder> ...]) builds a shared library
# from the .cpp files of the calling folder (recursively), with the repository
# root on the include path, so headers are included as
# "platform/foundation/runloop/RunLoop.h". The sources under each MODULE_FOLDERS
# subfolder belong to the library's backend modules, not to the library.
function(project_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "MODULE_FOLDERS")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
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
  target_include_directories(${name} PUBLIC
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/${DEWDROP_INCLUDE_FOLDER}>)
  # The public headers need the language level they are written in.
  target_compile_features(${name} PUBLIC cxx_std_23)
  target_compile_options(${name} PRIVATE ${DEWDROP_WARNINGS})
  set_target_properties(${name} PROPERTIES
    VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR})
  set_property(GLOBAL APPEND PROPERTY DEWDROP_INSTALLED_LIBRARIES ${name})
endfunction()

# project_module(<front target> <front> <implementation> SOURCES ...) builds an
# engine: a shared object that the front library opens at run time from its
# own folder (in the build tree and installed), so that no program maps the
# heavy library behind it before it is needed. The names follow the one scheme
# of platform/foundation/modules/Engine.h: the target is
# <front target>_engine_<implementation>, the file
# lib<front>_engine_<implementation>.so, its entry point
# <front>_engine_<implementation>.
function(project_module front_target front implementation)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "" "SOURCES")
  set(name ${front_target}_engine_${implementation})
  add_library(${name} MODULE ${arg_SOURCES})
  set_target_properties(${name} PROPERTIES
    PREFIX "lib"
    OUTPUT_NAME ${front}_engine_${implementation}
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_LIBRARY_OUTPUT_DIRECTORY})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${DEWDROP_WARNINGS})
  install(TARGETS ${name} LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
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
  target_compile_options(${name} PRIVATE ${DEWDROP_WARNINGS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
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
