# Shared build helpers.
#
# Every library of ours is compiled once, as an object library `<target>_objects`, and linked twice:
# into the shipped shared library `<target>`, which exports only its API, and into every test
# program, which sees the internals (see tests/CMakeLists.txt). A source file found in a library's
# folders lands in both without anyone naming it.

# Warnings for the project's own code; errors too when NIMBREL_WERROR is on.
function(nimbrel_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
    $<$<BOOL:${NIMBREL_WERROR}>:-Werror>)
endfunction()

# nimbrel_library(<target> <output name> FOLDERS <folder>... [EXPORT_NAMESPACES <namespace>...])
#
# The sources are globbed from the folders (recursively). Without EXPORT_NAMESPACES the library is
# compiled with hidden visibility and exports what its declarations mark (PLATFORM_API); with them,
# it exports exactly the C++ namespaces named (the API of a managed layer grows with every file, so
# it is named by namespace rather than marked declaration by declaration). A shared library must
# resolve every symbol it uses, and installed libraries find each other beside themselves.
function(nimbrel_library target output_name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;EXPORT_NAMESPACES" ${ARGN})
  set(sources)
  foreach(folder IN LISTS ARG_FOLDERS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${folder}/*.cpp")
    list(APPEND sources ${found})
  endforeach()

  add_library(${target}_objects OBJECT ${sources})
  nimbrel_warnings(${target}_objects)
  add_library(${target} SHARED)
  target_link_libraries(${target} PRIVATE ${target}_objects)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME "${output_name}"
    VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR}
    INSTALL_RPATH "$ORIGIN")
  # Clang links the sanitizers' runtime into executables only, so its sanitized libraries leave
  # those symbols to the program.
  if(NOT (NIMBREL_SANITIZE AND CMAKE_CXX_COMPILER_ID MATCHES "Clang"))
    target_link_options(${target} PRIVATE "LINKER:-z,defs")
  endif()

  nimbrel_export_map(${target} ${ARG_EXPORT_NAMESPACES})
  if(NOT ARG_EXPORT_NAMESPACES)
    set_target_properties(${target}_objects PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  endif()
  set_property(GLOBAL APPEND PROPERTY NIMBREL_INTERNALS ${target}_objects)
  set_property(GLOBAL APPEND PROPERTY NIMBREL_SHIPPED ${target})
endfunction()

# A linker version script: with namespaces, it exports those (their functions, data, vtables and type
# information) and hides everything else; without, it hides only the instances of standard library
# templates, which hidden visibility leaves exported.
function(nimbrel_export_map target)
  set(patterns)
  foreach(namespace IN LISTS ARGN)
    # Unquoted, so that they are globs; a ? stands for the space in a demangled prefix.
    foreach(prefix "" "typeinfo?for?" "typeinfo?name?for?" "vtable?for?" "VTT?for?"
                   "non-virtual?thunk?to?" "virtual?thunk?to?")
      string(APPEND patterns "      ${prefix}${namespace}::*;\n")
    endforeach()
  endforeach()
  if(patterns)
    set(script "{\n  global:\n    extern \"C++\" {\n${patterns}    };\n  local: *;\n};\n")
  else()
    set(script "{\n  local:\n    extern \"C++\" {\n      *std::*;\n      *__gnu_cxx::*;\n    };\n};\n")
  endif()
  set(map ${CMAKE_CURRENT_BINARY_DIR}/${target}.map)
  file(CONFIGURE OUTPUT ${map} CONTENT "${script}")
  target_link_options(${target} PRIVATE "LINKER:--version-script=${map}")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${map})
endfunction()

# A stand-in platform service: a library over the given folder that sees that folder, its include/
# folder (its test hooks, if it has any; the tests see them through nimbrel_test_diagnostics) and
# the headers every stand-in shares. Tests of its internals reach its private headers relative to its
# folder or to platform/.
function(nimbrel_standin target output_name folder)
  nimbrel_library(${target} ${output_name} FOLDERS ${folder})
  target_include_directories(${target}_objects PUBLIC ${folder} INTERFACE ${PROJECT_SOURCE_DIR}/platform)
  if(EXISTS ${folder}/include)
    target_include_directories(${target}_objects PRIVATE ${folder}/include)
    target_include_directories(nimbrel_test_diagnostics INTERFACE ${folder}/include)
  endif()
  target_link_libraries(${target}_objects PUBLIC nimbrel_standin_headers)
  # Each shipped stand-in keeps its own copy of the fault and object counters, which only the tests
  # read; the test programs hold one copy for all.
  target_link_libraries(${target} PRIVATE nimbrel_standin_runtime)
  if(NOT target STREQUAL "nimbrel_com")
    target_link_libraries(${target} PUBLIC nimbrel_com)
  endif()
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
