# orbilog.exe as Windows users expect a program: no console, the icon in the
# executable and its title bar, a version resource and a manifest (per-monitor
# DPI awareness, the common controls of today), and Qt's plugins built in.

# The icon, from the PNGs drawn for the desktops, by icoutils' icotool.
find_program(ICOTOOL icotool REQUIRED)
set(ORBILOG_ICO ${CMAKE_CURRENT_BINARY_DIR}/orbilog.ico)
add_custom_command(OUTPUT ${ORBILOG_ICO}
  COMMAND ${ICOTOOL} -c -o ${ORBILOG_ICO} ${icon_files}
  DEPENDS ${icon_files} VERBATIM)
set(ORBILOG_MANIFEST ${PROJECT_SOURCE_DIR}/data/windows/orbilog.manifest)
configure_file(${PROJECT_SOURCE_DIR}/data/windows/orbilog.rc.in ${CMAKE_CURRENT_BINARY_DIR}/orbilog.rc @ONLY)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/orbilog.rc PROPERTIES
  OBJECT_DEPENDS "${ORBILOG_ICO};${ORBILOG_MANIFEST}")
target_sources(orbilog PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/orbilog.rc)
set_target_properties(orbilog PROPERTIES WIN32_EXECUTABLE ON)

# A static Qt brings its default platform plugin (windows) and style
# (windowsvista) by itself; the pictures without a window need offscreen.
get_target_property(qt_type Qt6::Core TYPE)
if(qt_type STREQUAL "STATIC_LIBRARY")
  qt_import_plugins(orbilog INCLUDE Qt6::QOffscreenIntegrationPlugin)
endif()

install(TARGETS orbilog RUNTIME DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/examples/channels.obw DESTINATION .)
