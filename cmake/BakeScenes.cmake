# Scene files and templates become compiled scenes; a scene also gets its keyframes, and a level its binding class.

target_sources(bake PRIVATE src/framework/AnimationWriter.cpp)

# What decides the output. Naming these instead of the tool keeps a change elsewhere in the engine from baking it all.
file(GLOB_RECURSE scene_compiler CONFIGURE_DEPENDS tools/bake/scene/* src/engine/shapes/*)
list(APPEND scene_compiler src/engine/scene/SceneFile.cpp src/engine/scene/Mesh.cpp src/engine/scene/TriangleTree.cpp
  src/framework/AnimationWriter.cpp)

function(bake_scene source output)
  cmake_parse_arguments(ARG "" "" "OPTIONS;PRODUCTS" ${ARGN})
  file(RELATIVE_PATH product ${ASSET_DIR} ${output})
  set(depfile ${CMAKE_BINARY_DIR}/baked/${product}.d)
  add_custom_command(OUTPUT ${output} ${ARG_PRODUCTS}
    COMMAND bake --source ${source} --assets ${CMAKE_SOURCE_DIR}/assets --scene ${output} --depfile ${depfile}
      --project ${CMAKE_SOURCE_DIR} ${ARG_OPTIONS}
    DEPENDS ${source} ${scene_compiler}
    DEPFILE ${depfile}
    COMMENT "Baking ${product}"
    VERBATIM)
  set(baked_scenes ${baked_scenes} ${output} PARENT_SCOPE)
endfunction()

# The header that the compiler will write for a scene, if any; the one for its solution adds "Parts" to the name.
function(binding_header source result)
  file(STRINGS ${source} lines REGEX "^(root|binding):")
  set(class "")
  if(lines MATCHES "binding: *([A-Za-z0-9_]+)")
    set(class ${CMAKE_MATCH_1})
  elseif(lines MATCHES "root: *[^0-9 ]*([0-9]+)")
    set(class LevelBase${CMAKE_MATCH_1})
  endif()
  if(class AND NOT class STREQUAL "none")
    set(${result} ${GENERATED_DIR}/${class}.h PARENT_SCOPE)
  else()
    set(${result} "" PARENT_SCOPE)
  endif()
endfunction()

set(baked_scenes "")
set(build_order "")
set(FIXTURE_SCENES "")
file(GLOB_RECURSE game_scenes CONFIGURE_DEPENDS src/*.scene.yaml assets/scenes/*.scene.yaml)
file(GLOB_RECURSE test_scenes CONFIGURE_DEPENDS tests/*.scene.yaml)
foreach(source ${game_scenes} ${test_scenes})
  get_filename_component(name ${source} NAME_WE)
  binding_header(${source} header)
  if(header)
    string(REGEX REPLACE "\\.h$" "Parts.h" parts ${header})
    list(APPEND header ${parts})
  endif()
  set(keyframes ${ASSET_DIR}/keyframes/${name}.taf)
  # What the scene draws on its objects, which the scripted player reads its answers from; not installed.
  set(clues ${ASSET_DIR}/clues/${name}.clues)
  bake_scene(${source} ${ASSET_DIR}/scenes/${name}.scene
    OPTIONS --keyframes ${keyframes} --headers ${GENERATED_DIR} --clues ${clues}
    PRODUCTS ${keyframes} ${clues} ${header})
  if(source IN_LIST game_scenes)
    list(APPEND build_order ${name})
  else()
    list(APPEND FIXTURE_SCENES ${name})
  endif()
endforeach()
add_custom_target(scenes DEPENDS ${baked_scenes})
add_dependencies(bindings scenes)
# A scene's interface opens its pictures as it is built, though nothing that a bake writes depends on them: they are
# drawn first, so that a first build does not find them missing or half written.
add_dependencies(scenes art)

set(baked_scenes "")
file(GLOB_RECURSE templates CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/assets assets/templates/*.yaml)
foreach(template ${templates})
  string(REGEX REPLACE "\\.yaml$" ".scene" output ${template})
  bake_scene(${CMAKE_SOURCE_DIR}/assets/${template} ${ASSET_DIR}/${output})
endforeach()
add_custom_target(templates DEPENDS ${baked_scenes})
add_dependencies(templates art)
add_dependencies(assets scenes templates)

# The build order: the game starts with index 0.
list(SORT build_order COMPARE NATURAL)
foreach(first Ads LevelSelect Loading)
  if(first IN_LIST build_order)
    list(REMOVE_ITEM build_order ${first})
    list(PREPEND build_order ${first})
  endif()
endforeach()
list(JOIN build_order "\n" build_order)
file(CONFIGURE OUTPUT ${ASSET_DIR}/scenes/order.txt CONTENT "${build_order}\n")
