# Installs the menu entry from entry_template, for the program in CMAKE_INSTALL_PREFIX/bin.
# Run by the install script, whose CMAKE_INSTALL_PREFIX is that of `cmake --install --prefix`.

# A path with spaces or quotes is quoted as one argument of Exec; within the quotes ", `, $ and \ take a
# backslash, and every backslash is escaped once more, as all strings of the file are. A % is doubled in any case.
# A prefix given as a relative path is taken from the folder the install runs in, as the files' places are.
get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
set(program "${prefix}/bin/glimmora")
if(program MATCHES "[ \t\"'`$\\\\><~|&;*?#()]")
  string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" program "${program}")
  string(REPLACE "\\" "\\\\" program "${program}")
  set(program "\"${program}\"")
endif()
string(REPLACE "%" "%%" exec "${program}")

# Written in place, as nothing of the build folder is to be written by an install that may run as root.
set(entry "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/applications/glimmora.desktop")
message(STATUS "Installing: ${entry}")
configure_file("${entry_template}" "${entry}" @ONLY)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${CMAKE_INSTALL_PREFIX}/share/applications/glimmora.desktop")
