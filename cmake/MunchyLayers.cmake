# Every source folder is one static library. A library sees only its own headers and those of
# the libraries it links, so an include that points the wrong way up the layers fails to compile.
#
# munchy_layer(<name> SOURCES ... [DEPENDS ...] [PRIVATE_DEPENDS ...])
# Headers are included by their path from the source root ("board/gameboard.h",
# "platform/storage/file.h"); the folder is reached through a per-library include directory in
# the build tree that holds only a link to that folder, at that path.

function(munchy_layer name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS;PRIVATE_DEPENDS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  set(inc ${PROJECT_BINARY_DIR}/include/${name})
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  get_filename_component(parent ${inc}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${inc}/${folder} SYMBOLIC)
  target_include_directories(${name} PUBLIC ${inc})
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} PRIVATE ${ARG_PRIVATE_DEPENDS})
  munchy_compile_options(${name})
  munchy_fuzz_coverage(${name})
endfunction()
