# The package is everything the game reads at run time. Each folder of assets/ adds its files with
# glimmora_copy and glimmora_media, and ends with glimmora_package.
set(PACKAGE_DIR ${PROJECT_BINARY_DIR}/share/glimmora)
set(MEDIA_CACHE ${PROJECT_SOURCE_DIR}/build/media-cache)
add_custom_target(game_package ALL)

# glimmora_copy(<folder in the package> <glob>...) ships source files, keeping their relative paths.
function(glimmora_copy destination)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${ARGN})
  foreach(file IN LISTS files)
    set(output ${PACKAGE_DIR}/${destination}/${file})
    add_custom_command(OUTPUT ${output} DEPENDS ${file}
                       COMMAND cp ${CMAKE_CURRENT_SOURCE_DIR}/${file} ${output} VERBATIM)
    set_property(DIRECTORY APPEND PROPERTY PACKAGE_FILES ${output})
  endforeach()
endfunction()

# glimmora_media(OUTPUT <absolute path under PACKAGE_DIR> DEPENDS <file>... COMMAND <word>...)
# DEPENDS must name every file that shapes the result, scripts included: they are the cache key.
# The command runs in the current source folder.
function(glimmora_media)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" OUTPUT "DEPENDS;COMMAND")
  add_custom_command(
    OUTPUT ${arg_OUTPUT}
    DEPENDS ${arg_DEPENDS}
    COMMAND ${PROJECT_SOURCE_DIR}/cmake/cached ${MEDIA_CACHE} ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}
            ${arg_OUTPUT} ${arg_DEPENDS} -- ${arg_COMMAND}
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
    VERBATIM)
  set_property(DIRECTORY APPEND PROPERTY PACKAGE_FILES ${arg_OUTPUT})
endfunction()

# glimmora_package(<name>) gathers this folder's files into the target assets_<name>.
function(glimmora_package name)
  get_property(files DIRECTORY PROPERTY PACKAGE_FILES)
  add_custom_target(assets_${name} DEPENDS ${files})
  add_dependencies(game_package assets_${name})
  set_property(GLOBAL APPEND PROPERTY PACKAGE_FILES ${files})
endfunction()
