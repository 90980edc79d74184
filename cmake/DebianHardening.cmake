# Adds the hardening part of Debian's build flags (fortified functions, stack protector, relro,
# immediate binding) to every target, as dpkg-buildflags gives them with every hardening feature on.
# The optimisation level and debug information stay those of the build type. This is for the
# presets' builds (what scripts/run and the tests use); the Debian package takes every one of
# Debian's flags, -O2 and -g among them, from debhelper (debian/rules).
find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)

function(ondel_dpkg_buildflags kind out)
  # From the source folder, so that the path it maps in debug information is always the same.
  execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                          ${DPKG_BUILDFLAGS} --get ${kind}
                  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                  OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  list(FILTER flags EXCLUDE REGEX "^-(O.*|g.*)$")
  list(JOIN flags " " flags)
  set(${out} "${flags}" PARENT_SCOPE)
endfunction()

ondel_dpkg_buildflags(CPPFLAGS hardening_cppflags)
ondel_dpkg_buildflags(CXXFLAGS hardening_cxxflags)
ondel_dpkg_buildflags(LDFLAGS hardening_ldflags)
message(STATUS "Hardening: ${hardening_cppflags} ${hardening_cxxflags} | ${hardening_ldflags}")

# Placed first, so that the build type's flags and each target's own options come after them.
string(PREPEND CMAKE_CXX_FLAGS "${hardening_cppflags} ${hardening_cxxflags} ")
string(PREPEND CMAKE_EXE_LINKER_FLAGS "${hardening_ldflags} ")
string(PREPEND CMAKE_MODULE_LINKER_FLAGS "${hardening_ldflags} ")
