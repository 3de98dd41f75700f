# Checks what the game installs for desktops with the validators distributions run on them.
#   CHECK=entry     desktop-file-validate on the desktop entry in SOURCE: no error and no
#                   warning (hints are shown), and the entry starts the game with its data
#                   folder, so that nothing is written into the folder it is started from;
#   CHECK=metadata  appstreamcli validate-tree on the entry and the AppStream metadata laid out
#                   in WORK under their installed names (APP_ID), without the network: the
#                   screenshots' site is not a test's to reach;
#   CHECK=manual    no warning from groff on the manual page, which names every option that
#                   GAME --help names.
# A validator that is not installed skips the test and says so.
set(programs_entry desktop-file-validate)
set(programs_metadata appstreamcli)
set(programs_manual groff)
find_program(validator ${programs_${CHECK}} NO_CACHE)
if(NOT validator)
  message("SKIPPED: ${programs_${CHECK}} is not installed")
  return()
endif()

function(run_validator)
  execute_process(COMMAND ${validator} ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out
                  ERROR_VARIABLE out)
  list(JOIN ARGN " " arguments)
  message("${validator} ${arguments}: exit ${code}\n${out}")
  if(NOT code EQUAL 0 OR out MATCHES ": (error|warning):")
    message(FATAL_ERROR "${validator} finds fault")
  endif()
endfunction()

if(CHECK STREQUAL "entry")
  run_validator(${SOURCE}/munchy-didu.desktop)
  file(STRINGS ${SOURCE}/munchy-didu.desktop exec REGEX "^Exec=")
  if(NOT exec MATCHES "^Exec=munchy-didu .*--data-folder( |$)")
    message(FATAL_ERROR "the desktop entry starts the game without --data-folder: ${exec}")
  endif()
elseif(CHECK STREQUAL "metadata")
  file(REMOVE_RECURSE ${WORK})
  file(MAKE_DIRECTORY ${WORK}/usr/share/applications ${WORK}/usr/share/metainfo)
  file(COPY_FILE ${SOURCE}/munchy-didu.desktop
       ${WORK}/usr/share/applications/${APP_ID}.desktop)
  file(COPY_FILE ${SOURCE}/munchy-didu.metainfo.xml
       ${WORK}/usr/share/metainfo/${APP_ID}.metainfo.xml)
  run_validator(validate-tree --no-net ${WORK})
elseif(CHECK STREQUAL "manual")
  set(page ${SOURCE}/munchy-didu.6)
  run_validator(-man -ww -z ${page})
  execute_process(COMMAND ${GAME} --help RESULT_VARIABLE code OUTPUT_VARIABLE usage)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${GAME} --help: exit ${code}")
  endif()
  file(READ ${page} text)
  string(REPLACE "\\-" "-" text "${text}")
  string(REGEX MATCHALL "\n  -[^ \n]+(, -[^ \n]+)?" names "${usage}")
  string(REGEX MATCHALL "-[-a-z]+" options "${names}")
  if(NOT options)
    message(FATAL_ERROR "${GAME} --help names no option:\n${usage}")
  endif()
  foreach(option IN LISTS options)
    if(NOT text MATCHES "(^|[^-a-z])${option}([^-a-z]|$)")
      message(FATAL_ERROR "the manual page does not name ${option}")
    endif()
  endforeach()
else()
  message(FATAL_ERROR "CHECK is entry, metadata or manual, not '${CHECK}'")
endif()
