# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 (the posix
# threads flavour, which std::thread and std::mutex need).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ORBILOG_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ORBILOG_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ORBILOG_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${ORBILOG_MINGW_TRIPLE}-windres)

# Libraries and headers come from the MinGW tree only, never from the host;
# programs (the compilers, wine) from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${ORBILOG_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# GCC 12 warns of overlapping copies inside std::string's own operator+ when
# it inlines deeply (GCC bug 105329); the warning says nothing about our code.
set(CMAKE_CXX_FLAGS_INIT "-Wno-restrict")

# One self-contained .exe: no libstdc++, libgcc or winpthread DLLs to ship.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# The libraries built for Windows by scripts/build-*-windows.sh (expat, Qt),
# each in a prefix of its own: their packages are found there as well.
foreach(prefix IN LISTS ORBILOG_WINDOWS_LIBS)
  list(APPEND CMAKE_FIND_ROOT_PATH ${prefix})
  list(APPEND CMAKE_PREFIX_PATH ${prefix})
endforeach()
