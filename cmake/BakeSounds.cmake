# Recipes (assets/sounds) become clips; the mixer and the libraries (assets/audio) become tables.

# The synthesiser is all arithmetic, so it is optimised in every kind of build.
hexcrate_library(synthesiser SOURCES tools/bake/sound/*.cpp EXCLUDE "/main\\.cpp$" USES PkgConfig::BAKING)
target_compile_options(synthesiser PRIVATE -O2 -fno-sanitize=all)
set_target_properties(synthesiser PROPERTIES DISABLE_PRECOMPILE_HEADERS ON)
target_link_libraries(tests PRIVATE synthesiser)

# It takes only the formats from the engine, so that it is ready early and is seldom linked again.
add_executable(bakesounds tools/bake/sound/main.cpp src/engine/audio/WaveFile.cpp src/engine/core/Bytes.cpp
  src/engine/core/Data.cpp src/engine/core/Files.cpp src/engine/math/Math.cpp)
hexcrate_target(bakesounds synthesiser PkgConfig::BAKING)

file(GLOB synthesiser_sources CONFIGURE_DEPENDS tools/bake/sound/* src/engine/audio/WaveFile.*)
set(instruments ${CMAKE_SOURCE_DIR}/assets/sounds/instruments.yaml)
file(GLOB sound_recipes CONFIGURE_DEPENDS assets/sounds/*.yaml)
list(REMOVE_ITEM sound_recipes ${instruments})
foreach(source ${sound_recipes})
  cmake_path(GET source STEM name)
  set(stamp ${GENERATED_DIR}/sounds-${name}.stamp)
  add_custom_command(OUTPUT ${stamp} DEPENDS ${source} ${instruments} ${synthesiser_sources}
    COMMAND bakesounds clips ${source} ${instruments} ${ASSET_DIR}/sounds
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    COMMENT "Synthesising ${name} sounds")
  list(APPEND sound_files ${stamp})
endforeach()

file(GLOB sound_tables CONFIGURE_DEPENDS assets/audio/*.yaml)
foreach(source ${sound_tables})
  cmake_path(GET source STEM name)
  add_custom_command(OUTPUT ${ASSET_DIR}/audio/${name}.table DEPENDS ${source} src/engine/core/Data.cpp
    COMMAND bakesounds table ${source} ${ASSET_DIR}/audio/${name}.table)
  list(APPEND sound_files ${ASSET_DIR}/audio/${name}.table)
endforeach()

add_custom_target(sounds DEPENDS ${sound_files})
add_dependencies(assets sounds)
