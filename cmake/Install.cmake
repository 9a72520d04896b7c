# cmake --install: the libraries, the public headers with the platform headers they need, the CMake
# package NimbrelGraphics (target Nimbrel::Graphics) and the pkg-config file nimbrel-graphics.pc.
include(CMakePackageConfigHelpers)

set(nimbrel_includedir ${CMAKE_INSTALL_INCLUDEDIR}/nimbrel)

get_property(shipped GLOBAL PROPERTY NIMBREL_SHIPPED)
install(TARGETS ${shipped} nimbrel_platform_headers
        EXPORT NimbrelGraphicsTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(DIRECTORY managed/ DESTINATION ${nimbrel_includedir}/managed FILES_MATCHING PATTERN "*.h")
install(DIRECTORY native/ DESTINATION ${nimbrel_includedir}/native FILES_MATCHING PATTERN "*.h")
install(DIRECTORY platform/include/ DESTINATION ${nimbrel_includedir}/platform/include)
install(DIRECTORY platform/clr/include/ DESTINATION ${nimbrel_includedir}/platform/clr/include)
install(DIRECTORY platform/presentation/include/ DESTINATION ${nimbrel_includedir}/platform/presentation/include)

install(EXPORT NimbrelGraphicsTargets NAMESPACE Nimbrel:: DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/NimbrelGraphics)
configure_package_config_file(cmake/NimbrelGraphicsConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/NimbrelGraphicsConfig.cmake
  INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/NimbrelGraphics)
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/NimbrelGraphicsConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/NimbrelGraphicsConfig.cmake
              ${CMAKE_CURRENT_BINARY_DIR}/NimbrelGraphicsConfigVersion.cmake
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/NimbrelGraphics)

# pkg-config finds the prefix from where the file lies, however deep the library folder is.
if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}")
  set(pc_prefix "${CMAKE_INSTALL_PREFIX}")
else()
  file(RELATIVE_PATH pc_up /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
  string(REGEX REPLACE "/$" "" pc_up "${pc_up}")
  set(pc_prefix "\${pcfiledir}/${pc_up}")
endif()
foreach(dir LIBDIR INCLUDEDIR)
  if(IS_ABSOLUTE "${CMAKE_INSTALL_${dir}}")
    set(pc_${dir} "${CMAKE_INSTALL_${dir}}")
  else()
    set(pc_${dir} "\${prefix}/${CMAKE_INSTALL_${dir}}")
  endif()
endforeach()
configure_file(cmake/nimbrel-graphics.pc.in ${CMAKE_CURRENT_BINARY_DIR}/nimbrel-graphics.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/nimbrel-graphics.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
