# The game looks for its assets in share/hexcrate, beside the folder that it is run from.

set(not_installed PATTERN clues EXCLUDE)
foreach(fixture ${FIXTURE_SCENES})
  list(APPEND not_installed PATTERN ${fixture}.scene EXCLUDE PATTERN ${fixture}.taf EXCLUDE)
endforeach()

install(TARGETS hexcrate DESTINATION bin)
install(DIRECTORY ${ASSET_DIR}/ DESTINATION share/hexcrate ${not_installed})
install(FILES assets/hexcrate.desktop DESTINATION share/applications)
install(FILES assets/art/hud/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME hexcrate.svg)
