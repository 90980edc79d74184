# Installs Ondel as a desktop program, and names the targets that make its source tarball
# (dist) and its Debian packages (deb). The Debian packages are debhelper's alone (debian/):
# it sets the modes, strips into a -dbgsym package, compresses and dates the files as every
# Debian package is made, so no second way of making a .deb is kept beside it.
include(GNUInstallDirs)

set(ONDEL_APP_ID org.ondel.Ondel)
set(ONDEL_DATA ${PROJECT_SOURCE_DIR}/data)

# The folders an install makes must be searchable by everyone whatever the umask of the one who
# installs, as the files get their modes from install() itself; CMake makes them with its default
# modes less the umask. So the folders each destination lacks are noted before anything is
# installed, and made 0755 once everything is.
file(GLOB_RECURSE icons RELATIVE ${ONDEL_DATA} ${ONDEL_DATA}/icons/hicolor/*/apps/${ONDEL_APP_ID}.*)
list(TRANSFORM icons REPLACE "^icons/(.*)/[^/]*$" "${CMAKE_INSTALL_DATADIR}/icons/\\1")
set(ONDEL_INSTALL_FOLDERS ${CMAKE_INSTALL_BINDIR} ${ONDEL_MODULE_DIR} ${CMAKE_INSTALL_DATADIR}/ondel
    ${CMAKE_INSTALL_DATADIR}/applications ${CMAKE_INSTALL_DATADIR}/metainfo
    ${CMAKE_INSTALL_MANDIR}/man1 ${icons})
list(REMOVE_DUPLICATES ONDEL_INSTALL_FOLDERS)
install(CODE "set(ondel_made_folders \"\")
foreach(folder ${ONDEL_INSTALL_FOLDERS})
  if(IS_ABSOLUTE \"\${folder}\")
    set(path \"\$ENV{DESTDIR}\${folder}\")
  else()
    set(path \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${folder}\")
  endif()
  while(NOT EXISTS \"\${path}\")
    list(APPEND ondel_made_folders \"\${path}\")
    get_filename_component(path \"\${path}\" DIRECTORY)
  endwhile()
endforeach()")

install(TARGETS ondel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The chart module, a private library of the program's own, not executable.
install(TARGETS ondel_chart LIBRARY DESTINATION ${ONDEL_MODULE_DIR}
        PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
install(FILES ${PROJECT_SOURCE_DIR}/ui/Ondel.uir DESTINATION ${CMAKE_INSTALL_DATADIR}/ondel)
install(FILES ${ONDEL_DATA}/${ONDEL_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The metainfo and the manual page take the version and the release date of cmake/Release.cmake,
# the metainfo also how much of each shipped translation is done (translations/).
set(ONDEL_METAINFO ${PROJECT_BINARY_DIR}/${ONDEL_APP_ID}.metainfo.xml)
include(${PROJECT_SOURCE_DIR}/cmake/Metainfo.cmake)
ondel_metainfo(${ONDEL_DATA}/${ONDEL_APP_ID}.metainfo.xml.in ${ONDEL_METAINFO})
configure_file(${PROJECT_SOURCE_DIR}/docs/ondel.1.in ${PROJECT_BINARY_DIR}/ondel.1 @ONLY)
install(FILES ${ONDEL_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${ONDEL_DATA}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons
        FILES_MATCHING PATTERN "${ONDEL_APP_ID}.png" PATTERN "${ONDEL_APP_ID}.svg")
install(FILES ${PROJECT_BINARY_DIR}/ondel.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(CODE "list(REMOVE_DUPLICATES ondel_made_folders)
if(ondel_made_folders)
  file(CHMOD \${ondel_made_folders} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
       GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endif()")

# Both write into this build's folder and build from the tree as it stands, not from this build.
add_custom_target(dist
  COMMAND ${PROJECT_SOURCE_DIR}/scripts/source-tarball ${PROJECT_BINARY_DIR}
  COMMENT "Writing the source tarball ondel-${PROJECT_VERSION}.tar.gz" USES_TERMINAL VERBATIM)
add_custom_target(deb
  COMMAND ${PROJECT_SOURCE_DIR}/scripts/debian-package ${PROJECT_BINARY_DIR}
  COMMENT "Building the Debian source and binary packages" USES_TERMINAL VERBATIM)
