# Shows that layout_test.cmake fails on one include that crosses the layout:
# writes a tree whose only file, src/ui/FILE, includes INCLUDE, runs the
# layout test on it, and wants it to fail naming that file. Run with
# -DLAYOUT_TEST=... -DWORK=<an empty folder> -DFILE=... -DINCLUDE=...
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK})
file(WRITE ${WORK}/src/ui/${FILE} "#include \"${INCLUDE}\"\n")
execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE=${WORK}/src -P ${LAYOUT_TEST}
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(result EQUAL 0)
  message(FATAL_ERROR "the layout test passed src/ui/${FILE} including ${INCLUDE}")
endif()
string(FIND "${out}" "src/ui/${FILE}: " at)
if(at EQUAL -1)
  message(FATAL_ERROR "the layout test failed, but not on src/ui/${FILE}:\n${out}")
endif()
