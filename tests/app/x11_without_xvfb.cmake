# Runs the X11 tests (TEST) where no Xvfb can be found: they must fail and say why, since a
# skip would read as a pass, and skip only when MUNCHY_SKIP_X11=1 asks.
set(no_xvfb_path /munchy-no-such-folder)

execute_process(COMMAND ${CMAKE_COMMAND} -E env PATH=${no_xvfb_path} ${TEST}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(code EQUAL 0 OR NOT out MATCHES "no X server to show the game on")
  message(FATAL_ERROR "without Xvfb: exit ${code}, expected a failure that says why:\n${out}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E env PATH=${no_xvfb_path} MUNCHY_SKIP_X11=1 ${TEST}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT code EQUAL 0 OR NOT out MATCHES "SKIPPED" OR out MATCHES "FAILED")
  message(FATAL_ERROR "MUNCHY_SKIP_X11=1 without Xvfb: exit ${code}, expected skips:\n${out}")
endif()
