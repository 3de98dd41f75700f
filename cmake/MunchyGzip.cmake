# munchy_gzip(<out-var> <file>): compresses <file> into the build folder as <name>.gz at build
# time, as Debian ships documents: the best compression and no name or time stamp inside, so
# the same file always gives the same bytes. <out-var> receives the compressed file's path.
function(munchy_gzip out file)
  get_filename_component(name ${file} NAME)
  set(copy ${CMAKE_CURRENT_BINARY_DIR}/${name})
  add_custom_command(
    OUTPUT ${copy}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${file} ${copy}
    COMMAND gzip -9nf ${copy}
    DEPENDS ${file}
    COMMENT "Compressing ${name}")
  string(MAKE_C_IDENTIFIER "gzip_${name}" target)
  add_custom_target(${target} ALL DEPENDS ${copy}.gz)
  set(${out} ${copy}.gz PARENT_SCOPE)
endfunction()
