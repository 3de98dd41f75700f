# Fails when a translation file is not what update_translations makes of today's sources: a
# source text missing from it, or one kept that the sources no longer have.
# -DLUPDATE=<lupdate> -DSOURCES=<file listing the sources> -DOPTIONS=<lupdate options>
# -DTS_DIR=<translations folder> -DWORK=<scratch folder> -DLANGUAGES=<codes>
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
foreach(code IN LISTS LANGUAGES)
  set(ts ${TS_DIR}/munchy_${code}.ts)
  if(NOT EXISTS ${ts})
    message(SEND_ERROR "munchy_${code}.ts is missing from ${TS_DIR}")
    continue()
  endif()
  file(COPY ${ts} DESTINATION ${WORK})
  execute_process(COMMAND ${LUPDATE} ${OPTIONS} @${SOURCES} -ts ${WORK}/munchy_${code}.ts
                  OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE failed)
  if(failed)
    message(SEND_ERROR "lupdate failed on munchy_${code}.ts:\n${out}")
    continue()
  endif()
  file(READ ${ts} committed)
  file(READ ${WORK}/munchy_${code}.ts fresh)
  if(NOT committed STREQUAL fresh)
    message(SEND_ERROR "munchy_${code}.ts is out of date with the sources (run the "
                       "update_translations target and translate what it adds):\n${out}")
  endif()
endforeach()
file(GLOB present RELATIVE ${TS_DIR} ${TS_DIR}/munchy_*.ts)
foreach(name IN LISTS present)
  string(REGEX REPLACE "^munchy_(.*)\\.ts$" "\\1" code ${name})
  if(NOT code IN_LIST LANGUAGES)
    message(SEND_ERROR "${name} is not one of the game's languages (${LANGUAGES})")
  endif()
endforeach()
