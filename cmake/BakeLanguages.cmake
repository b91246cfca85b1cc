# The language files are used as they are.

file(GLOB language_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/languages/*.txt)
foreach(source ${language_sources})
  cmake_path(GET source FILENAME name)
  add_custom_command(OUTPUT ${ASSET_DIR}/Languages/${name} DEPENDS ${source}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${ASSET_DIR}/Languages/${name})
  list(APPEND language_files ${ASSET_DIR}/Languages/${name})
endforeach()
add_custom_target(languages DEPENDS ${language_files})
add_dependencies(assets languages)
