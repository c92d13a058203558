# What a package holds beyond the programs, and how cpack makes it: on
# Windows a ZIP with the programs at its top beside their README and licence,
# and an installer; elsewhere a Debian package.
set(CPACK_PACKAGE_NAME orbilog)
set(CPACK_PACKAGE_VENDOR "The Orbilog developers")
set(CPACK_PACKAGE_CONTACT "The Orbilog developers <orbilog@users.noreply.github.com>")
set(CPACK_PACKAGE_HOMEPAGE_URL https://github.com/orbilog/orbilog)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for the channel list of satellite receivers")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

if(WIN32)
  install(FILES README.md LICENSE DESTINATION .)
  # Windows has no package of current scan tables: the programs carry
  # Debian's DVB-S tables, with their copyright and version
  # (src/import/shipped_tables.h says how the folder is laid out).
  if(NOT IS_DIRECTORY /usr/share/dvb/dvb-s)
    message(FATAL_ERROR "The Windows packages carry Debian's dtv-scan-tables: install it "
                        "(scripts/install-deps.sh)")
  endif()
  install(DIRECTORY /usr/share/dvb/dvb-s/ DESTINATION scan-tables/dvb-s)
  install(FILES /usr/share/doc/dtv-scan-tables/copyright DESTINATION scan-tables
          RENAME copyright.txt)
  install(SCRIPT ${PROJECT_SOURCE_DIR}/cmake/scan_tables_version.cmake)
  # A portable ZIP, and an installer made from our own NSIS script.
  set(CPACK_GENERATOR ZIP NSIS)
  set(CPACK_PACKAGE_FILE_NAME orbilog-${PROJECT_VERSION}-windows-x86_64)
  set(CPACK_PACKAGE_INSTALL_DIRECTORY Orbilog)
  set(CPACK_NSIS_MUI_ICON ${CMAKE_BINARY_DIR}/src/ui/orbilog.ico)
  set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/package_names.cmake)
  list(PREPEND CMAKE_MODULE_PATH ${PROJECT_SOURCE_DIR}/data/windows)
  include(CPack)
  return()
endif()

include(GNUInstallDirs)
# Named by the package, whatever the project's name.
set(doc ${CMAKE_INSTALL_DATADIR}/doc/orbilog)
# Debian wants its own copyright and changelog files, the changelog gzipped
# and, for a package made upstream, named changelog.gz.
set(changelog ${CMAKE_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${changelog}
  COMMAND sh -c "gzip -9n < '${PROJECT_SOURCE_DIR}/data/debian/changelog' > '${changelog}'"
  DEPENDS ${PROJECT_SOURCE_DIR}/data/debian/changelog VERBATIM)
add_custom_target(orbilog_changelog ALL DEPENDS ${changelog})
install(FILES ${changelog} DESTINATION ${doc} RENAME changelog.gz)
install(FILES ${PROJECT_SOURCE_DIR}/data/debian/copyright DESTINATION ${doc})
install(FILES README.md doc/list-format.md doc/image-format.md doc/checks.md DESTINATION ${doc})
install(FILES examples/channels.obw DESTINATION ${doc}/examples)

set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CPACK_PACKAGE_CONTACT})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Import and Update offer its tables as the ones that come with Orbilog.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS dtv-scan-tables)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# cpack puts the summary above it and indents each line itself.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Orbilog edits the satellite list of a digital satellite receiver: each
satellite's LNB, position, tone and DiSEqC settings, and its transponders.
It checks every value against what the receiver can take, builds lists
from public scan tables, and converts a list into the image file that the
receiver loads from a USB disk. Every file is written whole or not at all.

The package holds the editor window, orbilog, and the command-line tool
orbilog-cli.")
include(CPack)
