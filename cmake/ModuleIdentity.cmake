# The build identity the program and its chart module share: one hash of the sources of the
# run-time layer both are built from and of how they are built (compiler, flags, Qt, options),
# compiled into both, so that the program loads only the module of its own build. Paths enter
# the hash relative to the tree, so two builds of one source at different paths agree, as the
# reproducible package needs.
#
# Included, ondel_module_identity() defines the interface target ondel_module_identity, whose
# users include the generated ModuleBuildIdentity.h. Run as a script (-P), it writes that header
# from the list of files and the description of the build, touching it only when it changes.

# Writes content to file unless the file already holds it, so that nothing built from the file
# is built again for nothing.
function(ondel_write_if_changed file content)
  if(EXISTS ${file})
    file(READ ${file} old)
    if(old STREQUAL content)
      return()
    endif()
  endif()
  file(WRITE ${file} "${content}")
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  file(STRINGS ${ONDEL_IDENTITY_FILES} files)
  file(READ ${ONDEL_IDENTITY_BUILD} text)
  foreach(file IN LISTS files)
    file(SHA256 ${ONDEL_IDENTITY_SOURCE}/${file} hash)
    string(APPEND text "${hash} ${file}\n")
  endforeach()
  string(SHA256 identity "${text}")
  string(REGEX REPLACE "(..)" "0x\\1, " bytes "${identity}")
  string(REGEX REPLACE ", $" "" bytes "${bytes}")
  ondel_write_if_changed(${ONDEL_IDENTITY_HEADER} "#pragma once

#include <array>
#include <cstdint>

// Written by cmake/ModuleIdentity.cmake from the sources and the build's settings.
inline constexpr std::array<std::uint8_t, 32> kModuleBuildIdentity = {
    ${bytes}};
")
  return()
endif()

function(ondel_module_identity)
  set(dir ${PROJECT_BINARY_DIR}/module-identity)
  set(header ${dir}/ModuleBuildIdentity.h)

  file(GLOB_RECURSE layer CONFIGURE_DEPENDS LIST_DIRECTORIES false
       RELATIVE ${PROJECT_SOURCE_DIR}
       ${PROJECT_SOURCE_DIR}/ui/runtime/*.cpp ${PROJECT_SOURCE_DIR}/ui/runtime/*.h
       ${PROJECT_SOURCE_DIR}/ui/runtime/*CMakeLists.txt ${PROJECT_SOURCE_DIR}/cmake/*.cmake)
  # What only the tests link changes neither the program nor the module.
  list(FILTER layer EXCLUDE REGEX "^ui/runtime/testing/")
  list(APPEND layer CMakeLists.txt)
  list(SORT layer)
  list(JOIN layer "\n" listed)
  ondel_write_if_changed(${dir}/files.txt "${listed}\n")

  string(TOUPPER "${CMAKE_BUILD_TYPE}" type)
  get_directory_property(compile_options DIRECTORY ${PROJECT_SOURCE_DIR} COMPILE_OPTIONS)
  get_directory_property(link_options DIRECTORY ${PROJECT_SOURCE_DIR} LINK_OPTIONS)
  set(build "version ${PROJECT_VERSION}
compiler ${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION}
target ${CMAKE_SYSTEM_NAME} ${CMAKE_SYSTEM_PROCESSOR} ${CMAKE_LIBRARY_ARCHITECTURE}
qt ${Qt6_VERSION}
type ${CMAKE_BUILD_TYPE}
compile ${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${type}} ${compile_options}
link ${CMAKE_MODULE_LINKER_FLAGS} ${CMAKE_EXE_LINKER_FLAGS} ${link_options}
options sanitize=${ONDEL_SANITIZE} fuzz=${ONDEL_FUZZ} hardening=${ONDEL_HARDENING}
")
  # The build tree lies inside the source tree in the presets, so it is named first.
  string(REPLACE "${PROJECT_BINARY_DIR}" "<build>" build "${build}")
  string(REPLACE "${PROJECT_SOURCE_DIR}" "<source>" build "${build}")
  ondel_write_if_changed(${dir}/build.txt "${build}")

  list(TRANSFORM layer PREPEND ${PROJECT_SOURCE_DIR}/ OUTPUT_VARIABLE inputs)
  add_custom_command(OUTPUT ${header}
    COMMAND ${CMAKE_COMMAND} -DONDEL_IDENTITY_FILES=${dir}/files.txt
            -DONDEL_IDENTITY_BUILD=${dir}/build.txt -DONDEL_IDENTITY_SOURCE=${PROJECT_SOURCE_DIR}
            -DONDEL_IDENTITY_HEADER=${header} -P ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
    DEPENDS ${inputs} ${dir}/files.txt ${dir}/build.txt ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
    COMMENT "Hashing the sources for the chart module's build identity"
    VERBATIM)
  add_custom_target(ondel_module_identity_header DEPENDS ${header})
  add_library(ondel_module_identity INTERFACE)
  target_include_directories(ondel_module_identity INTERFACE ${dir})
  # Followed by everything that links the interface target, so the header is
  # written before any of them is compiled.
  add_dependencies(ondel_module_identity ondel_module_identity_header)
endfunction()
