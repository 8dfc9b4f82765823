# Headers, shared objects, a CMake package and pkg-config files for the two
# libraries, with the platform libraries they stand on.
get_property(installed_libraries GLOBAL PROPERTY DEWDROP_INSTALLED_LIBRARIES)
if(NOT installed_libraries)
  return()
endif()

install(TARGETS ${installed_libraries}
  EXPORT DewdropTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

foreach(folder platform zelutils zeluisetter)
  if(EXISTS ${PROJECT_SOURCE_DIR}/${folder})
    install(DIRECTORY ${folder} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
      FILES_MATCHING PATTERN "*.h")
  endif()
endforeach()

include(CMakePackageConfigHelpers)
foreach(package ZelUtils ZelUISetter)
  if(TARGET ${package})
    install(EXPORT DewdropTargets
      FILE ${package}Targets.cmake
      NAMESPACE ${package}::
      DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/${package})
    configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/PackageConfig.cmake.in
      ${PROJECT_BINARY_DIR}/${package}Config.cmake
      INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/${package})
    write_basic_package_version_file(${PROJECT_BINARY_DIR}/${package}ConfigVersion.cmake
      COMPATIBILITY SameMajorVersion)
    install(FILES ${PROJECT_BINARY_DIR}/${package}Config.cmake
      ${PROJECT_BINARY_DIR}/${package}ConfigVersion.cmake
      DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/${package})
    configure_file(${PROJECT_SOURCE_DIR}/cmake/package.pc.in
      ${PROJECT_BINARY_DIR}/${package}.pc @ONLY)
    install(FILES ${PROJECT_BINARY_DIR}/${package}.pc
      DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
  endif()
endforeach()
