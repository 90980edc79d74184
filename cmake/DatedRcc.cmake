# rcc records each file's modification time in the resources it compiles, and a checkout or a
# build sets those times anew. Every resource of the project, whoever adds it, is compiled by
# a wrapper that gives rcc the release's time through SOURCE_DATE_EPOCH instead.
get_target_property(configurations Qt6::rcc IMPORTED_CONFIGURATIONS)
set(rcc_real "")
foreach(configuration IN LISTS configurations)
  get_target_property(location Qt6::rcc IMPORTED_LOCATION_${configuration})
  if(location AND NOT rcc_real)
    set(rcc_real ${location})
  endif()
endforeach()
if(NOT rcc_real)
  get_target_property(rcc_real Qt6::rcc IMPORTED_LOCATION)
endif()
if(NOT rcc_real)
  message(FATAL_ERROR "cannot find where Qt6::rcc is")
endif()

set(ONDEL_DATED_RCC ${PROJECT_BINARY_DIR}/dated-rcc)
file(CONFIGURE OUTPUT ${ONDEL_DATED_RCC} CONTENT [=[#!/bin/sh
SOURCE_DATE_EPOCH=@ONDEL_SOURCE_DATE_EPOCH@ exec "@rcc_real@" "$@"
]=] @ONLY)
file(CHMOD ${ONDEL_DATED_RCC} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
     GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set_target_properties(Qt6::rcc PROPERTIES IMPORTED_LOCATION ${ONDEL_DATED_RCC})
foreach(configuration IN LISTS configurations)
  set_target_properties(Qt6::rcc PROPERTIES IMPORTED_LOCATION_${configuration} ${ONDEL_DATED_RCC})
endforeach()
