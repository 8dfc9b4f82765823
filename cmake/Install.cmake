# Headers, shared objects, CMake packages and pkg-config files for the two
# libraries and the platform libraries they stand on. The install can move:
# package configs and pkg-config files find the prefix from where they sit.
#
#   include/zel/{platform,zelutils,zeluisetter}/…      headers, by their source paths
#   <libdir>/lib*.so*                                  shared libraries (backend modules beside them)
#   <libdir>/cmake/{ZelPlatform,ZelUtils,ZelUISetter}/ CMake packages
#   <libdir>/pkgconfig/{ZelUtils,ZelUISetter}.pc       pkg-config files
#
# New libraries (project_library) and new header folders under the three
# source folders join the install without edits here.
include(CMakePackageConfigHelpers)
include(${CMAKE_CURRENT_LIST_DIR}/PackageDependencies.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/InstalledHeaders.cmake)

set(DEWDROP_PACKAGES ZelUtils ZelUISetter)
set(dewdrop_description_ZelUtils "Interface and foundation helpers for the companion app")
set(dewdrop_description_ZelUISetter "Chainable setters for the standard controls")
set(dewdrop_package_folder ${CMAKE_INSTALL_LIBDIR}/cmake)

# A library or backend module finds its neighbours in its own folder, which
# holds whatever CMAKE_INSTALL_LIBDIR names (lib, lib64, lib/<triplet>).
function(dewdrop_targets_in directory out)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    dewdrop_targets_in(${subdirectory} nested)
    list(APPEND targets ${nested})
  endforeach()
  set(${out} "${targets}" PARENT_SCOPE)
endfunction()
dewdrop_targets_in(${PROJECT_SOURCE_DIR} all_targets)
foreach(target IN LISTS all_targets)
  get_target_property(type ${target} TYPE)
  get_target_property(rpath ${target} INSTALL_RPATH)
  if(type MATCHES "^(SHARED|MODULE)_LIBRARY$" AND rpath STREQUAL CMAKE_INSTALL_RPATH)
    set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN")
  endif()
endforeach()

get_property(installed_libraries GLOBAL PROPERTY DEWDROP_INSTALLED_LIBRARIES)
if(NOT installed_libraries)
  return()
endif()

# Headers under include/zel, each at its path in the source tree, so that the
# project's own include lines hold for outside programs too.
dewdrop_installed_headers(headers)
foreach(header IN LISTS headers)
  get_filename_component(folder ${header} DIRECTORY)
  install(FILES ${header} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/${DEWDROP_INCLUDE_FOLDER}/${folder})
endforeach()

# Three CMake packages: ZelPlatform holds the platform libraries, and the two
# libraries' packages find it beside themselves. A program that uses both
# libraries thus sees each platform library once.
set(packages ZelPlatform)
set(dewdrop_package_targets_ZelPlatform ${installed_libraries})
list(REMOVE_ITEM dewdrop_package_targets_ZelPlatform ${DEWDROP_PACKAGES})
foreach(package IN LISTS DEWDROP_PACKAGES)
  if(TARGET ${package})
    list(APPEND packages ${package})
    set(dewdrop_package_targets_${package} ${package})
  endif()
endforeach()

function(dewdrop_package_of target out)
  if(target IN_LIST DEWDROP_PACKAGES)
    set(${out} ${target} PARENT_SCOPE)
  else()
    set(${out} ZelPlatform PARENT_SCOPE)
  endif()
endfunction()

# The lines of <package>Config.cmake that make every entry of its targets'
# link interface exist before the targets are imported.
function(dewdrop_package_find_lines package out)
  set(lines)
  set(icu_components)
  foreach(target IN LISTS dewdrop_package_targets_${package})
    dewdrop_link_items(${target} INTERFACE_LINK_LIBRARIES items)
    foreach(item IN LISTS items)
      if(item IN_LIST installed_libraries)
        dewdrop_package_of(${item} other)
        if(NOT other STREQUAL package)
          list(APPEND lines "find_dependency(${other} ${PROJECT_VERSION} EXACT CONFIG PATHS \"\${CMAKE_CURRENT_LIST_DIR}/..\" NO_DEFAULT_PATH)")
        endif()
      else()
        dewdrop_describe_dependency(${item} PREFIX dependency)
        string(REPLACE "\n" ";" found "${dependency_FIND}")
        list(APPEND lines ${found})
        list(APPEND icu_components ${dependency_ICU})
      endif()
    endforeach()
  endforeach()
  if(icu_components)
    list(REMOVE_DUPLICATES icu_components)
    list(JOIN icu_components " " icu_components)
    list(APPEND lines "find_dependency(ICU ${DEWDROP_ICU_MINIMUM} COMPONENTS ${icu_components})")
  endif()
  if(lines)
    list(REMOVE_DUPLICATES lines)
  endif()
  list(JOIN lines "\n" lines)
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

foreach(package IN LISTS packages)
  install(TARGETS ${dewdrop_package_targets_${package}}
    EXPORT ${package}Targets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(EXPORT ${package}Targets
    NAMESPACE ${package}::
    DESTINATION ${dewdrop_package_folder}/${package})
  dewdrop_package_find_lines(${package} package_dependencies)
  configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/PackageConfig.cmake.in
    ${PROJECT_BINARY_DIR}/package/${package}Config.cmake
    INSTALL_DESTINATION ${dewdrop_package_folder}/${package})
  write_basic_package_version_file(${PROJECT_BINARY_DIR}/package/${package}ConfigVersion.cmake
    VERSION ${PROJECT_VERSION}
    COMPATIBILITY SameMajorVersion)
  install(FILES ${PROJECT_BINARY_DIR}/package/${package}Config.cmake
    ${PROJECT_BINARY_DIR}/package/${package}ConfigVersion.cmake
    DESTINATION ${dewdrop_package_folder}/${package})
endforeach()

# pkg-config files. A program built with `pkg-config --cflags --libs <package>`
# links the library and every platform library its headers call, and gets the
# flags of the modules those headers include.
if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}" OR IS_ABSOLUTE "${CMAKE_INSTALL_INCLUDEDIR}")
  set(pc_prefix "${CMAKE_INSTALL_PREFIX}")
  set(pc_libdir "${CMAKE_INSTALL_FULL_LIBDIR}")
  set(pc_includedir "${CMAKE_INSTALL_FULL_INCLUDEDIR}/${DEWDROP_INCLUDE_FOLDER}")
else()
  file(RELATIVE_PATH pc_up "/prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig" "/prefix")
  string(REGEX REPLACE "/$" "" pc_up "${pc_up}")
  set(pc_prefix "\${pcfiledir}/${pc_up}")
  set(pc_libdir "\${prefix}/${CMAKE_INSTALL_LIBDIR}")
  set(pc_includedir "\${prefix}/${CMAKE_INSTALL_INCLUDEDIR}/${DEWDROP_INCLUDE_FOLDER}")
endif()

function(dewdrop_write_pkg_config package)
  # The library and the project libraries its link interface reaches.
  set(closure ${package})
  set(pending ${package})
  while(pending)
    list(POP_FRONT pending target)
    dewdrop_link_items(${target} INTERFACE_LINK_LIBRARIES items)
    foreach(item IN LISTS items)
      if(item IN_LIST installed_libraries AND NOT item IN_LIST closure)
        list(APPEND closure ${item})
        list(APPEND pending ${item})
      endif()
    endforeach()
  endwhile()

  set(libs "-L\${libdir}")
  set(external_libs)
  set(requires)
  set(cflags "-I\${includedir}")
  set(requires_private)
  set(libs_private)
  foreach(target IN LISTS closure)
    get_target_property(name ${target} OUTPUT_NAME)
    if(NOT name)
      set(name ${target})
    endif()
    list(APPEND libs -l${name})
    dewdrop_link_items(${target} INTERFACE_LINK_LIBRARIES public)
    foreach(item IN LISTS public)
      if(NOT item IN_LIST installed_libraries)
        dewdrop_describe_dependency(${item} PREFIX dependency)
        list(APPEND requires ${dependency_MODULES})
        list(APPEND external_libs ${dependency_LIBS})
        list(APPEND cflags ${dependency_CFLAGS})
      endif()
    endforeach()
    dewdrop_private_link_items(${target} private)
    foreach(item IN LISTS private)
      if(NOT item IN_LIST installed_libraries)
        dewdrop_describe_dependency(${item} PREFIX dependency)
        list(APPEND requires_private ${dependency_MODULES})
        list(APPEND libs_private ${dependency_LIBS})
      endif()
    endforeach()
  endforeach()
  list(APPEND libs ${external_libs})
  foreach(list_name requires requires_private libs libs_private cflags)
    if(${list_name})
      list(REMOVE_DUPLICATES ${list_name})
    endif()
  endforeach()
  if(requires AND requires_private)
    list(REMOVE_ITEM requires_private ${requires})
  endif()
  if(libs_private)
    list(REMOVE_ITEM libs_private ${libs})
  endif()
  foreach(list_name requires requires_private)
    list(JOIN ${list_name} ", " pc_${list_name})
  endforeach()
  foreach(list_name libs libs_private cflags)
    list(JOIN ${list_name} " " pc_${list_name})
  endforeach()
  set(pc_description "${dewdrop_description_${package}}")
  configure_file(${PROJECT_SOURCE_DIR}/cmake/package.pc.in ${PROJECT_BINARY_DIR}/package/${package}.pc @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/package/${package}.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endfunction()

foreach(package IN LISTS DEWDROP_PACKAGES)
  if(TARGET ${package})
    dewdrop_write_pkg_config(${package})
  endif()
endforeach()
