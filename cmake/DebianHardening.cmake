# Adds the hardening part of Debian's build flags (fortified functions, stack protector, relro,
# immediate binding) to every target, as dpkg-buildflags gives them with every hardening feature on.
# The optimisation level and debug information stay those of the build type; the package strips
# the binary anyway.
find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)

function(ondel_dpkg_buildflags kind out)
  # From the source folder, so that the path it maps in debug information is always the same.
  execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                          ${DPKG_BUILDFLAGS} --get ${kind}
                  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                  OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  list(FILTER flags EXCLUDE REGEX "^-(O.*|g.*)$")
  # Results must be the same bit for bit in every build: a flag that lets the compiler fuse,
  # reorder or approximate floating-point operations would change them.
  foreach(flag IN LISTS flags)
    if(flag MATCHES "^-(Ofast|ffast-math|funsafe-math-optimizations|ffp-contract=(fast|on)|march=native|mfma.*|fassociative-math|freciprocal-math)$")
      message(FATAL_ERROR "dpkg-buildflags --get ${kind} gives ${flag}, which would change "
                          "the program's floating-point results")
    endif()
  endforeach()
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
