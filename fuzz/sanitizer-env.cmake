# SPDX-License-Identifier: MIT
# Prints the sanitizer options of the `asan` test preset as shell
# assignments, so that a run outside ctest uses the same ones:
#   eval "$(cmake -D ROOT=<source dir> -P fuzz/sanitizer-env.cmake)"
file(READ "${ROOT}/CMakePresets.json" presets)
string(JSON count LENGTH "${presets}" testPresets)
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON name GET "${presets}" testPresets ${i} name)
  if(name STREQUAL "asan")
    foreach(var ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS)
      string(JSON value GET "${presets}" testPresets ${i} environment ${var})
      string(REPLACE "\${sourceDir}" "${ROOT}" value "${value}")
      execute_process(COMMAND ${CMAKE_COMMAND} -E echo "export ${var}='${value}'")
    endforeach()
  endif()
endforeach()
