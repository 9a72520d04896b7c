# Fails when a test name of the build holds what differs between builds or runs, or says nothing of
# its case: a parameter's byte dump ("object <...>", "GetParam()"), an address, a listing comment
# ("#"), or a parameterised case known only by its index ("/3"). ctest -R and --rerun-failed take
# names that must mean the same test in every build.
execute_process(COMMAND ${CTEST} -N --test-dir ${BUILD_DIR} OUTPUT_VARIABLE listing RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "ctest -N failed in ${BUILD_DIR}")
endif()
string(REGEX MATCHALL "Test +#[0-9]+: [^\n]*" entries "${listing}")
list(LENGTH entries count)
if(count EQUAL 0)
  message(FATAL_ERROR "ctest -N lists no test in ${BUILD_DIR}")
endif()

set(unstable)
foreach(entry IN LISTS entries)
  string(REGEX REPLACE "^Test +#[0-9]+: " "" name "${entry}")
  if(name MATCHES "object <|GetParam\\(\\)|0x[0-9a-fA-F]|#|/[0-9]+$")
    list(APPEND unstable "${name}")
  endif()
endforeach()
list(LENGTH unstable bad)
if(bad GREATER 0)
  list(JOIN unstable "\n  " listed)
  message(FATAL_ERROR "${bad} of ${count} test names hold a value, an address or only an index:\n  ${listed}")
endif()
message(STATUS "${count} test names, none holding a value, an address or only an index")
