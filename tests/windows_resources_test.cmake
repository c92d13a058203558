# orbilog.exe carries what Windows shows of a program: its icon at every size
# from 16 to 256 pixels, its version and its manifest (per-monitor DPI
# awareness, the common controls of today).
#
# cmake -DWRESTOOL=wrestool -DPROGRAM=orbilog.exe -DVERSION=0.2.0 -DWORK=dir -P this
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${WRESTOOL} -l ${PROGRAM} OUTPUT_VARIABLE listing RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${WRESTOOL} could not read ${PROGRAM}")
endif()
string(REGEX MATCHALL "type=icon " icons "${listing}")
list(LENGTH icons icon_count)
if(NOT icon_count EQUAL 6 OR NOT listing MATCHES "type=group_icon" OR NOT listing MATCHES "type=version")
  message(FATAL_ERROR "${PROGRAM} lacks its icons or its version:\n${listing}")
endif()

file(MAKE_DIRECTORY ${WORK})
foreach(kind IN ITEMS 24 16)
  execute_process(COMMAND ${WRESTOOL} -x --raw --type=${kind} --name=1 ${PROGRAM}
                  OUTPUT_FILE ${WORK}/resource-${kind} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} has no resource of type ${kind}")
  endif()
endforeach()

file(READ ${WORK}/resource-24 manifest)
foreach(wanted IN ITEMS "PerMonitorV2" "Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"")
  string(FIND "${manifest}" "${wanted}" at)
  if(at LESS 0)
    message(FATAL_ERROR "the manifest lacks ${wanted}:\n${manifest}")
  endif()
endforeach()

# The version resource's texts are UTF-16: each ASCII letter is followed by
# a zero byte.
function(utf16_hex text out)
  string(HEX "${text}" hex)
  string(REGEX REPLACE "(..)" "\\100" hex "${hex}")
  set(${out} "${hex}" PARENT_SCOPE)
endfunction()
file(READ ${WORK}/resource-16 version_block HEX)
foreach(wanted IN ITEMS "ProductName" "Orbilog" "ProductVersion" "${VERSION}")
  utf16_hex("${wanted}" hex)
  string(FIND "${version_block}" "${hex}" at)
  if(at LESS 0)
    message(FATAL_ERROR "the version resource lacks ${wanted}")
  endif()
endforeach()
