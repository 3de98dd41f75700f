# How the game's code is compiled: the warnings every target of ours takes, -Werror where the
# build asks for it, the sanitizers and, in a fuzz build, the fuzzer's coverage.
#
# munchy_compile_options(<target>): the warnings, and -Werror with MUNCHY_WERROR.
# munchy_fuzz_coverage(<target>): the fuzzer's coverage in a fuzz build; nothing elsewhere.

set(MUNCHY_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
    -Wcast-align -Woverloaded-virtual -Wnull-dereference -Wformat=2)

function(munchy_compile_options target)
  target_compile_options(${target} PRIVATE ${MUNCHY_WARNINGS})
  if(MUNCHY_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# A debug build with the sanitizers is optimised a little to keep the tests quick; a
# RelWithDebInfo one keeps its own optimisation, for long runs such as the soak.
if(MUNCHY_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer $<$<CONFIG:Debug>:-O1>)
  add_link_options(-fsanitize=address,undefined)
endif()

# In a fuzz build the game's libraries carry the fuzzer's coverage; only the fuzz targets link
# the fuzzer's runtime that it needs, so build-time programs link plain copies.
function(munchy_fuzz_coverage target)
  if(MUNCHY_FUZZ)
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
  endif()
endfunction()
