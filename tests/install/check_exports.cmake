# Fails when a shipped library exports a symbol of the stand-ins' own namespaces (StandIn::...):
# their internals and test hooks stay inside the libraries.
find_program(NM nm REQUIRED)
set(leaks 0)
foreach(library IN LISTS LIBRARIES)
  execute_process(COMMAND ${NM} -D -C --defined-only ${library}
                  OUTPUT_VARIABLE symbols RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "nm failed on ${library}")
  endif()
  string(REGEX MATCHALL "[^\n]*StandIn::[^\n]*" found "${symbols}")
  list(LENGTH found count)
  if(count GREATER 0)
    list(JOIN found "\n  " listed)
    message(SEND_ERROR "${library} exports ${count} symbols of StandIn::\n  ${listed}")
  endif()
  math(EXPR leaks "${leaks} + ${count}")
endforeach()
message(STATUS "StandIn:: symbols exported: ${leaks}")
