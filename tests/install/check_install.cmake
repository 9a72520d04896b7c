# Installs the library into a fresh prefix, then configures, builds and runs the consumer against it,
# once through the CMake package and once through pkg-config; neither sets the C++ standard, which
# the package carries. With a LIBDIR other than the build's own, a separate build of the libraries is
# made with that CMAKE_INSTALL_LIBDIR (a multiarch one, lib/x86_64-linux-gnu) and installed instead.
# A sanitized build is consumed with the same sanitizers. Last, the installed include folder must
# hold no header that the umbrella header does not reach.
file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "failed (${result}): ${ARGN}")
  endif()
endfunction()

if(NOT LIBDIR STREQUAL BUILD_LIBDIR)
  set(BUILD_DIR ${WORK_DIR}/library)
  run(${CMAKE_COMMAND} -S ${PROJECT_DIR} -B ${BUILD_DIR} -G ${GENERATOR} -DCMAKE_BUILD_TYPE=Release
      -DNIMBREL_BUILD_TESTS=OFF -DCMAKE_INSTALL_LIBDIR=${LIBDIR} -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
      -DCMAKE_C_COMPILER=${C_COMPILER} -DCMAKE_CXX_COMPILER_LAUNCHER=${LAUNCHER})
  run(${CMAKE_COMMAND} --build ${BUILD_DIR} --target nimbrel_graphics --parallel 4)
  set(CONSUMER_FLAGS "")
endif()
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})

run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/consumer -G ${GENERATOR}
    -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
    "-DCMAKE_CXX_FLAGS=${CONSUMER_FLAGS}")
run(${CMAKE_COMMAND} --build ${WORK_DIR}/consumer)
run(${WORK_DIR}/consumer/consumer)

find_program(PKG_CONFIG pkg-config REQUIRED)
set(ENV{PKG_CONFIG_PATH} ${prefix}/${LIBDIR}/pkgconfig)
execute_process(COMMAND ${PKG_CONFIG} --cflags --libs nimbrel-graphics
                OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "pkg-config does not know nimbrel-graphics")
endif()
separate_arguments(flags UNIX_COMMAND "${flags}")
separate_arguments(consumer_flags UNIX_COMMAND "${CONSUMER_FLAGS}")
run(${CXX_COMPILER} ${consumer_flags} ${SOURCE_DIR}/main.cpp -o ${WORK_DIR}/pc-consumer ${flags} -Wl,-rpath,${prefix}/${LIBDIR})
run(${WORK_DIR}/pc-consumer)

# The installed include folder holds exactly the headers the installed umbrella header reaches, as a
# consumer's compiler finds them with pkg-config's flags.
execute_process(COMMAND ${PKG_CONFIG} --cflags nimbrel-graphics
                OUTPUT_VARIABLE cflags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "pkg-config gives no flags for nimbrel-graphics")
endif()
separate_arguments(cflags UNIX_COMMAND "${cflags}")
include(${PROJECT_DIR}/cmake/InstallHeaders.cmake)
file(REAL_PATH ${prefix}/${INCLUDEDIR} includes)
nimbrel_reached_headers(reached ${includes}/nimbrel/managed/Nimbrel.Core.Graphics.DirectX.h ${CXX_COMPILER} ${cflags})
set(reached_installed)
foreach(header IN LISTS reached)
  nimbrel_inside(inside ${includes} ${header})
  if(inside)
    list(APPEND reached_installed ${header})
  endif()
endforeach()
file(GLOB_RECURSE installed LIST_DIRECTORIES false ${includes}/*)
set(unreached ${installed})
list(REMOVE_ITEM unreached ${reached_installed})
if(unreached)
  list(LENGTH unreached count)
  list(JOIN unreached "\n  " listed)
  message(FATAL_ERROR "${count} installed headers are not reached by the umbrella header:\n  ${listed}")
endif()
list(LENGTH installed count)
message(STATUS "Installed headers, each reached by the umbrella header: ${count}")
