# The addresses behind the promotion buttons, written like a language file. An empty address hides its button.

add_custom_command(OUTPUT ${ASSET_DIR}/links.txt DEPENDS ${CMAKE_SOURCE_DIR}/assets/links.txt
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/assets/links.txt ${ASSET_DIR}/links.txt)
add_custom_target(links DEPENDS ${ASSET_DIR}/links.txt)
add_dependencies(assets links)
