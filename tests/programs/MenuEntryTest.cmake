# Installs the menu entry under two prefixes and reads back the program it starts.
# Usage: cmake -D BUILD=<build folder> -D WORK=<scratch folder> -P MenuEntryTest.cmake

file(REMOVE_RECURSE "${WORK}")
# Each prefix, and the Exec line that must name its program.
set(plain "${WORK}/plain")
set(spaced "${WORK}/Glimmora's $HOME")
set(expected_plain "Exec=${plain}/bin/glimmora")
set(expected_spaced "Exec=\"${WORK}/Glimmora's \\\\$HOME/bin/glimmora\"")

foreach(case plain spaced)
  execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --component menu --prefix "${${case}}"
                  RESULT_VARIABLE failed OUTPUT_QUIET)
  if(failed)
    message(FATAL_ERROR "installing under ${${case}} failed")
  endif()
  file(STRINGS "${${case}}/share/applications/glimmora.desktop" exec REGEX "^Exec=")
  if(NOT exec STREQUAL expected_${case})
    message(FATAL_ERROR "under ${${case}}:\n  ${exec}\nand not\n  ${expected_${case}}")
  endif()
  if(NOT EXISTS "${${case}}/share/icons/hicolor/scalable/apps/glimmora.svg")
    message(FATAL_ERROR "no icon under ${${case}}")
  endif()
endforeach()
