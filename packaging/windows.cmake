# SPDX-License-Identifier: MIT
# The Windows program as users get it, in dist/ of the build tree
# (`cmake --build build-windows --target windows_dist`): a portable folder
# zipped, and a per-user installer made with NSIS. Both hold the program, the
# Qt and MinGW runtime libraries and the Qt plugins it loads, the faces that
# stand in for missing families, and the licences of what it ships.
find_program(VYCH_MAKENSIS makensis REQUIRED)
get_filename_component(VYCH_QT_PREFIX ${Qt6_DIR}/../../.. ABSOLUTE)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
  OUTPUT_VARIABLE stdcxx OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libgcc_s_seh-1.dll
  OUTPUT_VARIABLE libgcc OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libwinpthread-1.dll
  OUTPUT_VARIABLE winpthread OUTPUT_STRIP_TRAILING_WHITESPACE)
string(REPLACE "-g++-posix" "-strip" strip ${CMAKE_CXX_COMPILER})
find_program(VYCH_MINGW_STRIP NAMES ${strip} x86_64-w64-mingw32-strip REQUIRED)

set(VYCH_DIST_DIR ${CMAKE_BINARY_DIR}/dist)
# Lists go to the script joined with "|": a ";" would split the argument.
string(JOIN | runtime ${stdcxx} ${libgcc} ${winpthread})
string(JOIN | fonts ${VYCH_FONT_FILES})
add_custom_target(windows_dist
  COMMAND ${CMAKE_COMMAND}
    -DPROGRAM=$<TARGET_FILE:vychislitel>
    -DVERSION=${PROJECT_VERSION}
    -DQT_PREFIX=${VYCH_QT_PREFIX}
    -DRUNTIME=${runtime}
    -DFONTS=${fonts}
    -DICON=${VYCH_WINDOWS_ICON}
    -DSTRIP=${VYCH_MINGW_STRIP}
    -DMAKENSIS=${VYCH_MAKENSIS}
    -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
    -DOUT=${VYCH_DIST_DIR}
    -P ${PROJECT_SOURCE_DIR}/packaging/windows/dist.cmake
  DEPENDS vychislitel vych_windows_icon
  COMMENT "Assembling the portable zip and the installer in ${VYCH_DIST_DIR}"
  VERBATIM)
