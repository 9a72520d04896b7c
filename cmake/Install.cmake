# cmake --install: the libraries, the headers the umbrella header reaches, the CMake
# package NimbrelGraphics (target Nimbrel::Graphics) and the pkg-config file nimbrel-graphics.pc.
include(CMakePackageConfigHelpers)

set(nimbrel_includedir ${CMAKE_INSTALL_INCLUDEDIR}/nimbrel)

get_property(shipped GLOBAL PROPERTY NIMBREL_SHIPPED)
install(TARGETS ${shipped} nimbrel_platform_headers
        EXPORT NimbrelGraphicsTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The headers: exactly those the umbrella header reaches, as the compiler finds them with the
# library's include folders when installing, each under its source folder's name.
set(include_dirs ${CMAKE_CURRENT_BINARY_DIR}/umbrella-include-dirs.txt)
file(GENERATE OUTPUT ${include_dirs} CONTENT "$<JOIN:$<TARGET_PROPERTY:nimbrel_graphics,INCLUDE_DIRECTORIES>,\n>\n")
if(IS_ABSOLUTE "${nimbrel_includedir}")
  set(headers_destination "${nimbrel_includedir}")
else()
  set(headers_destination "\${CMAKE_INSTALL_PREFIX}/${nimbrel_includedir}")
endif()
install(CODE "
  include([[${PROJECT_SOURCE_DIR}/cmake/InstallHeaders.cmake]])
  nimbrel_install_reached_headers(HEADER [[${PROJECT_SOURCE_DIR}/managed/Nimbrel.Core.Graphics.DirectX.h]]
    COMPILER [[${CMAKE_CXX_COMPILER}]] INCLUDE_DIRS [[${include_dirs}]] DESTINATION \"${headers_destination}\"
    ROOT [[${PROJECT_SOURCE_DIR}]] BUILD [[${PROJECT_BINARY_DIR}]]
    FOLDERS managed native platform/include platform/clr/include platform/presentation/include)")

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
