# Pictures (assets/art/**/*.svg to art/**/*.png). The shaders are kept in the program (BuiltInTexts.cmake).

# The step that writes a picture again in as few channels as it needs is tested beside the game.
add_library(repacking STATIC tools/pictures/Repack.cpp)
target_link_libraries(repacking PUBLIC common)
target_link_libraries(tests PRIVATE repacking)
add_executable(pictures tools/pictures/main.cpp)
target_link_libraries(pictures PRIVATE repacking PkgConfig::BAKING)

set(baked)
file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/assets assets/art/*.svg)
foreach(drawing ${drawings})
  cmake_path(REPLACE_EXTENSION drawing LAST_ONLY png OUTPUT_VARIABLE picture)
  # The story's pictures share their figures.
  set(cast)
  if(drawing MATCHES "^art/(jigsaw|notes)/")
    set(cast ${CMAKE_SOURCE_DIR}/assets/art/cast.xml)
  endif()
  # A level waits for the pictures of its surfaces, and a screen's first frame for those of the interface.
  set(packing)
  if(drawing MATCHES "^art/(surfaces|clowns|cages|pictures|ui|menu)/" OR drawing STREQUAL "art/title.svg")
    set(packing --uncompressed)
  endif()
  add_custom_command(OUTPUT ${ASSET_DIR}/${picture}
    COMMAND pictures ${CMAKE_SOURCE_DIR}/assets/${drawing} ${ASSET_DIR}/${picture} ${cast} ${packing}
    DEPENDS assets/${drawing} ${cast} tools/pictures/main.cpp tools/pictures/Repack.cpp
    COMMENT "Drawing ${picture}" VERBATIM)
  list(APPEND baked ${ASSET_DIR}/${picture})
endforeach()

add_custom_target(art DEPENDS ${baked})
add_dependencies(assets art)
