# orbilog-cli as a user runs it, through the real command line and standard
# output (under wine for a Windows build):
# - a list in a folder and under a name outside ASCII checks and converts;
# - a list dumped to standard output has the same bytes as one written to a
#   file, CR LF and all;
# - a list written through a symbolic link goes to the file the link names,
#   and the link stays a link.
#
# cmake -DCLI=orbilog-cli -DEMULATOR=... -DLIST=examples/channels.obw -DWORK=dir -P this
cmake_minimum_required(VERSION 3.25)

function(run_cli)
  execute_process(COMMAND ${EMULATOR} ${CLI} ${ARGN} RESULT_VARIABLE result
                  ERROR_VARIABLE errors OUTPUT_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "orbilog-cli ${ARGN} gave ${result}: ${errors}")
  endif()
  set(output "${output}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${WORK}")
set(folder "${WORK}/Schüssel")
file(MAKE_DIRECTORY "${folder}")
set(list "${folder}/Türksat 42E.obw")
file(COPY_FILE "${LIST}" "${list}")

run_cli(check "${list}")
run_cli(convert "${list}")
if(NOT EXISTS "${folder}/RX2135S.BIN")
  message(FATAL_ERROR "convert wrote no RX2135S.BIN beside \"${list}\"")
endif()
run_cli(format "${list}" -o "${folder}/Türksat 42E again.obw")
file(READ "${LIST}" original HEX)
file(READ "${folder}/Türksat 42E again.obw" saved HEX)
if(NOT original STREQUAL saved)
  message(FATAL_ERROR "the list saved under a Unicode name differs from its source")
endif()

run_cli(dump "${folder}/RX2135S.BIN" --model RX2135S -o "${WORK}/dumped.obw")
execute_process(COMMAND ${EMULATOR} ${CLI} dump "${folder}/RX2135S.BIN" --model RX2135S
                OUTPUT_FILE "${WORK}/stdout.obw" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "dump to standard output gave ${result}")
endif()
file(READ "${WORK}/dumped.obw" to_file HEX)
file(READ "${WORK}/stdout.obw" to_stdout HEX)
if(NOT to_file MATCHES "0d0a" OR to_file MATCHES "0d0d0a")
  message(FATAL_ERROR "the dumped list does not end its lines in CR LF alone")
endif()
if(NOT to_file STREQUAL to_stdout)
  message(FATAL_ERROR "standard output changed the list's bytes")
endif()

# The link is made by the system that runs the test: wine's Windows cannot
# make one, but follows those of the system below it.
set(kept "${WORK}/elsewhere/kept.obw")
file(WRITE "${kept}" "earlier")
file(CREATE_LINK "${kept}" "${folder}/linked.obw" SYMBOLIC)
run_cli(format "${list}" -o "${folder}/linked.obw")
file(READ "${kept}" through_link HEX)
if(NOT IS_SYMLINK "${folder}/linked.obw" OR NOT through_link STREQUAL original)
  message(FATAL_ERROR "the list written through a link did not reach the file it names")
endif()
