# Read by cpack for each kind of package: the installer is named as Windows
# users know installers to be named.
if(CPACK_GENERATOR STREQUAL "NSIS")
  set(CPACK_PACKAGE_FILE_NAME orbilog-${CPACK_PACKAGE_VERSION}-setup)
endif()
