# Run by the install step of the Windows packages: the version of Debian's
# dtv-scan-tables whose tables the packages carry, asked when the package
# is made, so that it is that of the tables copied in beside it.
execute_process(COMMAND dpkg-query -W "-f=\${Version}" dtv-scan-tables
                OUTPUT_VARIABLE version COMMAND_ERROR_IS_FATAL ANY)
file(WRITE "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/scan-tables/version.txt" "${version}\n")
