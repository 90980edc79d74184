# The AppStream metainfo, written at build time from its template, the release and the shipped
# translations: each translation is listed under <languages> with the share of its texts that
# is finished, counted in its .ts file, so that a software centre shows the languages the
# program speaks although their .qm files are built into it and nothing is installed to find.
#
# Included, ondel_metainfo(output) adds the target ondel_metainfo that writes the file. Run as a
# script (-P), it writes it from ONDEL_METAINFO_TEMPLATE, ONDEL_METAINFO_OUTPUT,
# ONDEL_TS_FILES (paths joined by "|", as a command line cannot carry a list) and the variables
# the template names.

# <lang> elements, one a line, for the .ts files: the language is the file name's suffix
# (ondel_de.ts is German for every German locale, as the program loads it), the percentage the
# finished texts of those the program has, rounded down so that 100 means done.
function(ondel_metainfo_languages out)
  set(lines "")
  foreach(ts IN LISTS ARGN)
    get_filename_component(name ${ts} NAME_WE)
    string(REGEX REPLACE "^[^_]*_" "" language ${name})
    file(READ ${ts} text)
    string(REGEX MATCHALL "<message[ >]" messages "${text}")
    string(REGEX MATCHALL "<translation type=\"(vanished|obsolete)\"" gone "${text}")
    string(REGEX MATCHALL "<translation type=\"unfinished\"" unfinished "${text}")
    list(LENGTH messages total)
    list(LENGTH gone gone)
    list(LENGTH unfinished unfinished)
    math(EXPR total "${total} - ${gone}")
    if(total LESS_EQUAL 0)
      message(FATAL_ERROR "${ts} holds no text the program has")
    endif()
    math(EXPR percentage "100 * (${total} - ${unfinished}) / ${total}")
    string(APPEND lines "    <lang percentage=\"${percentage}\">${language}</lang>\n")
  endforeach()
  string(REGEX REPLACE "\n$" "" lines "${lines}")
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  string(REPLACE "|" ";" ts_files "${ONDEL_TS_FILES}")
  ondel_metainfo_languages(ONDEL_LANGUAGES ${ts_files})
  configure_file(${ONDEL_METAINFO_TEMPLATE} ${ONDEL_METAINFO_OUTPUT} @ONLY)
  return()
endif()

function(ondel_metainfo template output)
  list(JOIN ONDEL_TS_FILES "|" ts_files)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DONDEL_METAINFO_TEMPLATE=${template} -DONDEL_METAINFO_OUTPUT=${output}
            "-DONDEL_TS_FILES=${ts_files}" -DPROJECT_VERSION=${PROJECT_VERSION}
            -DONDEL_RELEASE_DATE=${ONDEL_RELEASE_DATE} -P ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
    DEPENDS ${template} ${ONDEL_TS_FILES} ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
    COMMENT "Writing ${output}" VERBATIM)
  add_custom_target(ondel_metainfo ALL DEPENDS ${output})
endfunction()
