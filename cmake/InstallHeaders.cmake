# Installing the headers that one header reaches, as the compiler finds them: each lands under the
# installed name of the source folder it lies in, with the folders below kept. A reached header of
# the project's own (in its source or build tree) outside those folders stops the install; headers
# outside the project (the standard library, Boost) are the consumer's own. Runs when installing.

# The real paths of the headers `header` reaches (itself included), compiled as C++ with the
# compiler's flags that follow.
function(nimbrel_reached_headers out header compiler)
  execute_process(COMMAND ${compiler} ${ARGN} -x c++ -M -MT reached ${header}
                  OUTPUT_VARIABLE rule ERROR_VARIABLE errors RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${header} does not compile alone:\n${errors}")
  endif()
  string(REGEX REPLACE "^reached:" "" rule "${rule}")
  string(REPLACE "\\\n" " " rule "${rule}")
  separate_arguments(reached UNIX_COMMAND "${rule}")
  set(paths)
  foreach(path IN LISTS reached)
    file(REAL_PATH ${path} path)
    list(APPEND paths ${path})
  endforeach()
  list(REMOVE_DUPLICATES paths)
  set(${out} ${paths} PARENT_SCOPE)
endfunction()

# Whether `path` lies inside `folder`.
function(nimbrel_inside out folder path)
  file(REAL_PATH ${folder} folder)
  cmake_path(IS_PREFIX folder ${path} NORMALIZE inside)
  set(${out} ${inside} PARENT_SCOPE)
endfunction()

# nimbrel_install_reached_headers(HEADER <header> COMPILER <compiler> INCLUDE_DIRS <file>
#   DESTINATION <folder> ROOT <source tree> BUILD <build tree> FOLDERS <folder>...)
# INCLUDE_DIRS names a file of include folders, one a line. The folders are relative to ROOT; each
# is installed under the same name in DESTINATION.
function(nimbrel_install_reached_headers)
  cmake_parse_arguments(ARG "" "HEADER;COMPILER;INCLUDE_DIRS;DESTINATION;ROOT;BUILD" "FOLDERS" ${ARGN})
  file(STRINGS ${ARG_INCLUDE_DIRS} dirs)
  list(TRANSFORM dirs PREPEND "-I")
  nimbrel_reached_headers(reached ${ARG_HEADER} ${ARG_COMPILER} -std=c++20 ${dirs})
  file(REAL_PATH ${ARG_ROOT} root)
  set(installed 0)
  foreach(header IN LISTS reached)
    set(home "")
    foreach(folder IN LISTS ARG_FOLDERS)
      nimbrel_inside(inside ${root}/${folder} ${header})
      if(inside AND NOT home)
        cmake_path(RELATIVE_PATH header BASE_DIRECTORY ${root} OUTPUT_VARIABLE relative)
        cmake_path(GET relative PARENT_PATH home)
      endif()
    endforeach()
    if(home)
      file(INSTALL DESTINATION ${ARG_DESTINATION}/${home} TYPE FILE FILES ${header})
      math(EXPR installed "${installed} + 1")
      continue()
    endif()
    foreach(own IN ITEMS ${root} ${ARG_BUILD})
      nimbrel_inside(inside ${own} ${header})
      if(inside)
        message(FATAL_ERROR "${ARG_HEADER} reaches ${header}, which lies in no installed folder")
      endif()
    endforeach()
  endforeach()
  message(STATUS "Headers ${ARG_HEADER} reaches: ${installed} installed")
endfunction()
