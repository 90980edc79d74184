# The release this tree builds. The newest entry of the Debian changelog must be the project's
# version; its date dates the manual page and the metainfo, and stands for the time of every
# file the build and the package make unless SOURCE_DATE_EPOCH says otherwise, so that two
# builds of one release are the same byte for byte.
set(ONDEL_DEBIAN_CHANGELOG ${PROJECT_SOURCE_DIR}/data/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ONDEL_DEBIAN_CHANGELOG})

function(ondel_changelog_field field out)
  execute_process(COMMAND dpkg-parsechangelog -l ${ONDEL_DEBIAN_CHANGELOG} -S ${field}
                  OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

ondel_changelog_field(Version changelog_version)
if(NOT changelog_version STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "data/changelog's newest entry is ${changelog_version}, the project is "
                      "${PROJECT_VERSION}: a release adds its entry there first")
endif()
ondel_changelog_field(Timestamp ONDEL_RELEASE_EPOCH)

# string(TIMESTAMP) reads SOURCE_DATE_EPOCH, which is how it can print a given time.
set(given_epoch "$ENV{SOURCE_DATE_EPOCH}")
set(ENV{SOURCE_DATE_EPOCH} ${ONDEL_RELEASE_EPOCH})
string(TIMESTAMP ONDEL_RELEASE_DATE "%Y-%m-%d" UTC)
set(ENV{SOURCE_DATE_EPOCH} "${given_epoch}")

if(given_epoch MATCHES "^[0-9]+$")
  set(ONDEL_SOURCE_DATE_EPOCH ${given_epoch})
else()
  set(ONDEL_SOURCE_DATE_EPOCH ${ONDEL_RELEASE_EPOCH})
endif()
message(STATUS "Ondel ${PROJECT_VERSION} of ${ONDEL_RELEASE_DATE}; files dated ${ONDEL_SOURCE_DATE_EPOCH}")
