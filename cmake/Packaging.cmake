# Installs Ondel as a desktop program and packages it as a Debian package:
#   cmake --build --preset release --target package
include(GNUInstallDirs)

set(ONDEL_APP_ID org.ondel.Ondel)
set(ONDEL_DATA ${PROJECT_SOURCE_DIR}/data)

install(TARGETS ondel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The chart module, a private library of the program's own, not executable.
install(TARGETS ondel_chart LIBRARY DESTINATION ${ONDEL_MODULE_DIR}
        PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
# A stripped install (the package's) also drops the compiler's notes, which strip leaves.
foreach(installed ${CMAKE_INSTALL_BINDIR}/ondel ${ONDEL_MODULE_DIR}/${ONDEL_MODULE_FILE})
  install(CODE "if(CMAKE_INSTALL_DO_STRIP)
  execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                          \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${installed}\"
                  COMMAND_ERROR_IS_FATAL ANY)
endif()")
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/ui/Ondel.uir DESTINATION ${CMAKE_INSTALL_DATADIR}/ondel)
install(FILES ${ONDEL_DATA}/${ONDEL_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The metainfo and the manual page take the version and the release date of cmake/Release.cmake.
set(ONDEL_METAINFO ${PROJECT_BINARY_DIR}/${ONDEL_APP_ID}.metainfo.xml)
configure_file(${ONDEL_DATA}/${ONDEL_APP_ID}.metainfo.xml.in ${ONDEL_METAINFO} @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/docs/ondel.1.in ${PROJECT_BINARY_DIR}/ondel.1 @ONLY)
install(FILES ${ONDEL_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${ONDEL_DATA}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons
        FILES_MATCHING PATTERN "${ONDEL_APP_ID}.png" PATTERN "${ONDEL_APP_ID}.svg")
# Where Debian looks for a package's licence, in its machine-readable form.
install(FILES ${ONDEL_DATA}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/ondel)

# Debian wants its documentation compressed to the maximum and without a time stamp.
function(ondel_gzip source output)
  add_custom_command(OUTPUT ${output} COMMAND gzip -n -9 -c ${source} > ${output}
                     DEPENDS ${source} COMMENT "Compressing ${source}")
endfunction()
set(ONDEL_DOC_CHANGELOG ${PROJECT_BINARY_DIR}/changelog.gz)
set(ONDEL_MAN_PAGE ${PROJECT_BINARY_DIR}/ondel.1.gz)
ondel_gzip(${ONDEL_DATA}/changelog ${ONDEL_DOC_CHANGELOG})
ondel_gzip(${PROJECT_BINARY_DIR}/ondel.1 ${ONDEL_MAN_PAGE})
add_custom_target(ondel_docs ALL DEPENDS ${ONDEL_DOC_CHANGELOG} ${ONDEL_MAN_PAGE})
install(FILES ${ONDEL_DOC_CHANGELOG} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/ondel)
install(FILES ${ONDEL_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(ONDEL_PACKAGE_MAINTAINER "The Ondel developers <developers@ondel.org>"
    CACHE STRING "Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ondel)
set(CPACK_PACKAGE_VENDOR "The Ondel developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# Kept to short lines: each becomes a line of the package's long description.
set(CPACK_PACKAGE_DESCRIPTION [=[
Ondel computes a resonant circuit made of an inductor, with its series
resistance, and a capacitor: the resonant frequency, the inductive and
capacitive reactance, the inductance and capacitance that resonate at a
given frequency, and the inductor's Q, in engineering notation. A chart
plots both reactances over a logarithmic frequency sweep, with a cursor
read-out.]=])
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ONDEL_PACKAGE_MAINTAINER}")
# A placeholder, like every address on ondel.org: the domain the application id and the
# maintainer address already name, standing for the project's public home until that exists.
# The metainfo gives the same address; the README says what a packager fills in.
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://ondel.org/")
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Debian 12 ships the xcb and offscreen platform plugins in libqt6gui6, which the
# shared-library dependencies already name; only Wayland's plugin is a package of its own.
# fontconfig (through libqt6gui6) already requires some font; DejaVu is Debian's default.
# Qt's own texts (a message box's button, an input's edit menu) in the user's language
# come from Qt's translations; the program's own are built into it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# The source tarball, ondel-<version>.tar.gz with everything under ondel-<version>/: the
# tree as it stands, without version control, build trees or editors' leftovers.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_PACKAGE_FILE_NAME ondel-${PROJECT_VERSION})
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/\\\\.git$" "/build/" "/build-[^/]*/" "/\\\\.cache/" "~$" "\\\\.swp$"
    "/compile_commands\\\\.json$" "/__pycache__/")

# The time every file of the package carries where SOURCE_DATE_EPOCH is not set when
# cpack runs: two builds of one release then make the same package byte for byte.
set(ONDEL_CPACK_OPTIONS ${PROJECT_BINARY_DIR}/CPackOptions.cmake)
file(CONFIGURE OUTPUT ${ONDEL_CPACK_OPTIONS} CONTENT [=[
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ENV{SOURCE_DATE_EPOCH} @ONDEL_SOURCE_DATE_EPOCH@)
endif()
]=] @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${ONDEL_CPACK_OPTIONS})

include(CPack)
