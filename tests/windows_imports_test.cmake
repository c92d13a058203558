# A Windows program of ours needs no DLL beyond those Windows itself has:
# every DLL it imports is one of the system's.
#
# cmake -DOBJDUMP=x86_64-w64-mingw32-objdump -DPROGRAM=orbilog.exe -P this
cmake_minimum_required(VERSION 3.25)

set(system_dlls
  advapi32 bcrypt comctl32 comdlg32 crypt32 d3d11 d3d9 dwmapi dwrite dxgi gdi32 imm32
  kernel32 msvcrt netapi32 ole32 oleaut32 setupapi shcore shell32 shlwapi user32
  userenv uxtheme version winhttp winmm ws2_32 wtsapi32 d2d1 authz mpr winspool)

execute_process(COMMAND ${OBJDUMP} -p ${PROGRAM} OUTPUT_VARIABLE headers RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} could not read ${PROGRAM}")
endif()
string(REGEX MATCHALL "DLL Name: [^\r\n]+" imports "${headers}")
if(NOT imports)
  message(FATAL_ERROR "${PROGRAM} imports no DLL at all, which no Windows program does")
endif()
foreach(line IN LISTS imports)
  # The print spooler's is a .drv, named in capitals.
  string(TOLOWER "${line}" name)
  string(REGEX REPLACE "dll name: ([^.]+)\\.(dll|drv)" "\\1" name "${name}")
  if(NOT name IN_LIST system_dlls AND NOT name MATCHES "^api-ms-win-")
    message(FATAL_ERROR "${PROGRAM} needs ${name}.dll, which Windows does not have")
  endif()
endforeach()
message(STATUS "${PROGRAM} imports only Windows' own DLLs: ${imports}")
