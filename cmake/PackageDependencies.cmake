# How the link interface of an installed library reads to the two kinds of
# outside projects: the find_dependency() lines of a CMake package config and
# the modules and flags of a pkg-config file. Only what a library names in its
# link interface is translated; an imported target this file does not know
# stops the configure step, so a new dependency cannot slip out of the package
# unnoticed.

# The lowest versions the project builds against (cmake/Dependencies.cmake).
set(DEWDROP_NLOHMANN_JSON_MINIMUM 3)
set(DEWDROP_ICU_MINIMUM 72)

# dewdrop_link_items(<target> <property> <out>): the entries of LINK_LIBRARIES
# or INTERFACE_LINK_LIBRARIES, without the directory markers CMake adds for
# links made from other folders and without build-tree-only entries.
function(dewdrop_link_items target property out)
  get_target_property(items ${target} ${property})
  set(result)
  foreach(item IN LISTS items)
    if(NOT item OR item MATCHES "^::@" OR item MATCHES "^\\$<BUILD_INTERFACE:")
      continue()
    endif()
    if(item MATCHES "^\\$<(LINK_ONLY|INSTALL_INTERFACE):(.*)>$")
      set(item "${CMAKE_MATCH_2}")
    endif()
    if(item MATCHES "^\\$<")
      message(FATAL_ERROR "${target}: the installed package cannot carry the link entry '${item}'")
    endif()
    list(APPEND result "${item}")
  endforeach()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

# dewdrop_private_link_items(<target> <out>): what the target links only for
# itself.
function(dewdrop_private_link_items target out)
  dewdrop_link_items(${target} LINK_LIBRARIES linked)
  dewdrop_link_items(${target} INTERFACE_LINK_LIBRARIES public)
  if(public)
    list(REMOVE_ITEM linked ${public})
  endif()
  set(${out} "${linked}" PARENT_SCOPE)
endfunction()

# dewdrop_describe_dependency(<item> PREFIX <var>) sets, for one link entry that
# is not a library of the project:
#   <var>_FIND    the lines a package config needs to make the entry exist
#   <var>_ICU     the ICU component it is, found with the others in one call
#   <var>_MODULES the pkg-config modules that stand for it
#   <var>_LIBS    the linker flags that stand for it where no module does
#   <var>_CFLAGS  the compiler flags it needs
function(dewdrop_describe_dependency item)
  cmake_parse_arguments(arg "" "PREFIX" "" ${ARGN})
  set(find "")
  set(icu "")
  set(modules "")
  set(libs "")
  set(cflags "")
  if(TARGET "${item}")
    get_target_property(type ${item} TYPE)
    if(type STREQUAL "MODULE_LIBRARY")
      message(FATAL_ERROR "${item} is a backend module: open it with foundation::Module, never link it")
    endif()
  endif()
  if(item MATCHES "^PkgConfig::(.+)$")
    set(prefix "${CMAKE_MATCH_1}")
    if(NOT ${prefix}_MODULE_NAME)
      message(FATAL_ERROR "${item}: pkg_check_modules(${prefix}) must name exactly one module "
                          "for the installed package to find it again")
    endif()
    set(find "find_dependency(PkgConfig)\ndewdrop_find_pkg_config_module(${prefix} ${${prefix}_MODULE_NAME})")
    set(modules "${${prefix}_MODULE_NAME}")
  elseif(item MATCHES "^ICU::(.+)$")
    set(component "${CMAKE_MATCH_1}")
    set(icu ${component})
    if(component STREQUAL "data")
      set(modules icu-uc)
    else()
      set(modules icu-${component})
    endif()
  elseif(item STREQUAL "nlohmann_json::nlohmann_json")
    set(find "find_dependency(nlohmann_json ${DEWDROP_NLOHMANN_JSON_MINIMUM})")
    set(modules nlohmann_json)
  elseif(item MATCHES "^fmt::fmt(-header-only)?$")
    set(find "find_dependency(fmt)")
    set(modules fmt)
  elseif(item STREQUAL "Threads::Threads")
    set(find "find_dependency(Threads)")
    set(libs -pthread)
    set(cflags -pthread)
  elseif(item MATCHES "::" OR TARGET "${item}")
    message(FATAL_ERROR "The installed package does not know how to find '${item}': "
                        "teach cmake/PackageDependencies.cmake")
  elseif(item MATCHES "^-")
    set(libs "${item}")
  else()
    set(libs "-l${item}")
  endif()
  set(${arg_PREFIX}_FIND "${find}" PARENT_SCOPE)
  set(${arg_PREFIX}_ICU "${icu}" PARENT_SCOPE)
  set(${arg_PREFIX}_MODULES "${modules}" PARENT_SCOPE)
  set(${arg_PREFIX}_LIBS "${libs}" PARENT_SCOPE)
  set(${arg_PREFIX}_CFLAGS "${cflags}" PARENT_SCOPE)
endfunction()
