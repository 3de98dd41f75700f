# Runs munchy-resources (TOOL) with each case's arguments and checks its exit and messages.
# WORK is a scratch folder for the calls that write.
file(REMOVE_RECURSE ${WORK})

function(expect_failure message)
  execute_process(COMMAND ${TOOL} ${ARGN} RESULT_VARIABLE code ERROR_VARIABLE err)
  if(code EQUAL 0)
    message(FATAL_ERROR "munchy-resources ${ARGN}: exit 0, expected a failure")
  endif()
  if(NOT err MATCHES "${message}")
    message(FATAL_ERROR "munchy-resources ${ARGN}: no '${message}' in: ${err}")
  endif()
endfunction()

expect_failure("usage:")
expect_failure("usage:" sheet)
expect_failure("usage:" paint ${WORK}/x.png)
expect_failure("usage:" bitmaps ${WORK}/a ${WORK}/b)
expect_failure("cannot" sheet /proc/munchy-sheet.png)
expect_failure("cannot" bitmaps /proc/munchy-bitmaps)

execute_process(COMMAND ${TOOL} bitmaps ${WORK}/bitmaps RESULT_VARIABLE code)
if(NOT code EQUAL 0 OR NOT EXISTS ${WORK}/bitmaps/143.png OR NOT EXISTS ${WORK}/bitmaps/342.png)
  message(FATAL_ERROR "munchy-resources bitmaps: exit ${code}, pictures missing")
endif()
execute_process(COMMAND ${TOOL} sheet ${WORK}/sheet.png RESULT_VARIABLE code)
if(NOT code EQUAL 0 OR NOT EXISTS ${WORK}/sheet.png)
  message(FATAL_ERROR "munchy-resources sheet: exit ${code}, no sheet")
endif()
