# Builds TARGET in the build tree BUILD. EXPECT=missing: the build must fail with the
# compiler's message that HEADER cannot be found. EXPECT=found: the build must succeed.
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target ${TARGET}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(FIND "${out}${err}" "${HEADER}: No such file or directory" at)
if(EXPECT STREQUAL "found")
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${TARGET} should compile:\n${out}${err}")
  endif()
elseif(code EQUAL 0)
  message(FATAL_ERROR "${TARGET} compiled: ${HEADER} is visible where it must not be")
elseif(at EQUAL -1)
  message(FATAL_ERROR "${TARGET} failed, but not for want of ${HEADER}:\n${out}${err}")
endif()
