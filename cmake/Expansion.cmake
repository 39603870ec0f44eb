# The target `expansion` packs the store build's expansion package. To start from it:
#   ./play --market 4 --user-dir build/expansion
set(app_id games.glimmora.friends)
set(app_version 1000006)
set(archive ${PROJECT_BINARY_DIR}/expansion/Android/obb/${app_id}/main.${app_version}.${app_id}.obb)

get_property(media GLOBAL PROPERTY PACKAGE_FILES)
list(FILTER media INCLUDE REGEX "/share/glimmora/(bgm|image|mp3)/")
add_custom_command(
  OUTPUT ${archive}
  DEPENDS ${media}
  COMMAND rm -f ${archive}
  COMMAND zip -q -0 -r -D ${archive} bgm image mp3
  WORKING_DIRECTORY ${PACKAGE_DIR}
  VERBATIM)
add_custom_target(expansion ALL DEPENDS ${archive})
add_dependencies(expansion game_package)
