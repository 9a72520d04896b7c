# Shared build helpers.

# Warnings for the project's own code; errors too when NIMBREL_WERROR is on.
function(nimbrel_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
    $<$<BOOL:${NIMBREL_WERROR}>:-Werror>)
endfunction()

# A shared library of ours: sources globbed from the given folders (recursively). Installed
# libraries find each other beside themselves.
function(nimbrel_library target output_name)
  cmake_parse_arguments(ARG "" "" "FOLDERS" ${ARGN})
  set(sources)
  foreach(folder IN LISTS ARG_FOLDERS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${folder}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  add_library(${target} SHARED ${sources})
  set_target_properties(${target} PROPERTIES OUTPUT_NAME "${output_name}"
    VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR}
    INSTALL_RPATH "$ORIGIN")
  nimbrel_warnings(${target})
endfunction()

# jxrlib's headers declare Windows-like names (GUID, HRESULT, ...) that must never meet our platform
# headers, so only the files that wrap jxrlib see its include directory and definitions.
pkg_check_modules(JXRLIB REQUIRED libjxr)
function(nimbrel_use_jxrlib target)
  foreach(source IN LISTS ARGN)
    set_property(SOURCE ${source} TARGET_DIRECTORY ${target} APPEND PROPERTY INCLUDE_DIRECTORIES ${JXRLIB_INCLUDE_DIRS})
    set_property(SOURCE ${source} TARGET_DIRECTORY ${target} APPEND PROPERTY COMPILE_OPTIONS ${JXRLIB_CFLAGS_OTHER})
  endforeach()
  target_link_libraries(${target} PRIVATE ${JXRLIB_LINK_LIBRARIES})
endfunction()
