# Packs FILES, in the order given, into the zip OUTPUT, in a folder NAME:
#   cmake -DNAME=VYR-1.0.0-win32 -DOUTPUT=VYR-1.0.0-win32.zip "-DFILES=a;b" -DSOURCE_DIR=checkout -P pack_zip.cmake
# Two packs of the same files give the same bytes: every entry carries one
# time, that of the last commit of SOURCE_DIR (SOURCE_DATE_EPOCH when set;
# outside a git checkout 1980-01-01, the earliest a zip holds), written in
# UTC, and the same permissions.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND git log -1 --format=%ct
                  WORKING_DIRECTORY ${SOURCE_DIR}
                  OUTPUT_VARIABLE commitTime OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE gitResult ERROR_QUIET)
  if(NOT gitResult STREQUAL "0" OR commitTime STREQUAL "")
    set(commitTime 315532800)
  endif()
  set(ENV{SOURCE_DATE_EPOCH} ${commitTime})
endif()

set(stage ${OUTPUT}.files)
file(REMOVE_RECURSE ${stage})
set(entries "")
foreach(file IN LISTS FILES)
  file(COPY ${file} DESTINATION ${stage}/${NAME} FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  get_filename_component(fileName ${file} NAME)
  list(APPEND entries ${NAME}/${fileName})
endforeach()
file(REMOVE ${OUTPUT})
execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC0
                        ${CMAKE_COMMAND} -E tar cf ${OUTPUT} --format=zip ${entries}
                WORKING_DIRECTORY ${stage}
                RESULT_VARIABLE tarResult)
if(NOT tarResult STREQUAL "0")
  message(FATAL_ERROR "could not pack ${OUTPUT}")
endif()
