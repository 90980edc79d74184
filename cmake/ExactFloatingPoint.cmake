# Results must be the same bit for bit in every build, the Debian package's among them, whose
# flags come from dpkg-buildflags through the environment: a flag that lets the compiler fuse,
# reorder or approximate floating-point operations would change them, so the configure step
# refuses it wherever it comes from.
string(TOUPPER "${CMAKE_BUILD_TYPE}" ondel_build_type)
separate_arguments(ondel_cxx_flags UNIX_COMMAND
                   "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${ondel_build_type}}")
foreach(flag IN LISTS ondel_cxx_flags)
  if(flag MATCHES "^-(Ofast|ffast-math|funsafe-math-optimizations|ffp-contract=(fast|on)|march=native|mfma.*|fassociative-math|freciprocal-math)$")
    message(FATAL_ERROR "the compiler flags hold ${flag}, which would change the program's "
                        "floating-point results")
  endif()
endforeach()
