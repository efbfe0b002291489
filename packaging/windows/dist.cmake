# SPDX-License-Identifier: MIT
# Run by the target windows_dist (packaging/windows.cmake), which passes the
# paths. Lays out the portable folder, zips it, and builds the installer from
# the same folder, so that both hold the same files.
string(REPLACE | ";" RUNTIME "${RUNTIME}")
string(REPLACE | ";" FONTS "${FONTS}")
set(name vychislitel-${VERSION}-windows-x64)
set(folder ${OUT}/${name})
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${folder})

# Qt finds its plugins in the folders beside the program: the windows
# platform, and offscreen and minimal for runs without a desktop; the style
# that draws the controls as Windows does.
file(COPY ${PROGRAM} DESTINATION ${folder})
foreach(library Qt6Core Qt6Gui Qt6Widgets)
  file(COPY ${QT_PREFIX}/bin/${library}.dll DESTINATION ${folder})
endforeach()
foreach(plugin platforms/qwindows platforms/qoffscreen platforms/qminimal styles/qwindowsvistastyle)
  get_filename_component(dir ${plugin} DIRECTORY)
  file(COPY ${QT_PREFIX}/plugins/${plugin}.dll DESTINATION ${folder}/${dir})
endforeach()
file(COPY ${RUNTIME} DESTINATION ${folder})
file(COPY ${FONTS} DESTINATION ${folder}/fonts)

file(GLOB_RECURSE binaries ${folder}/*.exe ${folder}/*.dll)
execute_process(COMMAND ${STRIP} --strip-unneeded ${binaries} COMMAND_ERROR_IS_FATAL ANY)

# The licences: the program's, Qt's (LGPL 3), the MinGW runtime's (GCC's
# runtime library exception to the GPL 3, and winpthreads'), and the fonts'.
set(licences ${folder}/licences)
file(MAKE_DIRECTORY ${licences})
file(COPY_FILE ${SOURCE_DIR}/doc/copyright ${licences}/vychislitel.txt)
file(COPY_FILE /usr/share/common-licenses/LGPL-3 ${licences}/Qt-LGPL-3.txt)
file(COPY_FILE /usr/share/common-licenses/GPL-3 ${licences}/GPL-3.txt)
file(COPY_FILE /usr/share/doc/gcc-mingw-w64-base/copyright ${licences}/MinGW-GCC-runtime.txt)
file(COPY_FILE /usr/share/doc/mingw-w64-common/copyright ${licences}/MinGW-w64.txt)
file(COPY_FILE /usr/share/doc/fonts-liberation/copyright ${licences}/Liberation-fonts.txt)
file(COPY_FILE /usr/share/doc/fonts-comic-neue/copyright ${licences}/Comic-Neue-font.txt)
file(COPY_FILE /usr/share/doc/fonts-dejavu-core/copyright ${licences}/DejaVu-fonts.txt)

# The portable folder keeps the program's two choices beside it, not in the
# registry, while this file is there (src/ui/choices.h); the installer
# leaves it out.
file(WRITE ${folder}/portable
  "While this file is here, Вычислитель keeps its choices in vychislitel.ini beside the program.\r\n"
  "Пока этот файл здесь, Вычислитель хранит свой выбор в vychislitel.ini рядом с программой.\r\n")

execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${OUT}/${name}.zip --format=zip ${name}
  WORKING_DIRECTORY ${OUT} COMMAND_ERROR_IS_FATAL ANY)

execute_process(COMMAND ${MAKENSIS} -V2 -INPUTCHARSET UTF8
    -DVERSION=${VERSION} -DSOURCE=${folder} -DICON=${ICON}
    -DOUTFILE=${OUT}/vychislitel-${VERSION}-setup.exe
    ${SOURCE_DIR}/packaging/windows/installer.nsi
  COMMAND_ERROR_IS_FATAL ANY)
