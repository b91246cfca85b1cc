# The hints of each campaign box and each cage are recorded from its solution. `playtest` does not depend on them, so that working on
# a level stays quick; `hints` is part of the whole build.

file(GLOB solutions CONFIGURE_DEPENDS src/levels/box/pack*/Level*.solution.cpp src/levels/box/*/Level119.solution.cpp)
# Of the boxes that no pack lists, those that run the box rules, and so offer hints.
file(GLOB unlisted_with_hints CONFIGURE_DEPENDS src/levels/box/unlisted/Level41.solution.cpp
  src/levels/box/unlisted/Level46.solution.cpp)
list(APPEND solutions ${unlisted_with_hints})
# And the cages, which follow the chain of their stages.
file(GLOB cage_solutions CONFIGURE_DEPENDS src/levels/cage/level*/Level*.solution.cpp
  src/levels/cage/final/Level*.solution.cpp)
list(APPEND solutions ${cage_solutions})

# What decides every recording. Naming these instead of the tool keeps a change to one level from recording them all.
file(GLOB_RECURSE hint_makers CONFIGURE_DEPENDS src/engine/core/* src/engine/input/* src/engine/math/* src/engine/scene/*
  src/game/* src/framework/* src/boxgame/* src/levels/box/* tools/playtest/*)
list(FILTER hint_makers EXCLUDE REGEX "/Level[0-9]+[^/]*$")
file(GLOB_RECURSE cage_makers CONFIGURE_DEPENDS src/levels/cage/frame/* src/levels/cage/puzzles/* src/levels/items/*)

set(bundles "")
foreach(solution ${solutions})
  get_filename_component(scene ${solution} NAME_WE)
  get_filename_component(folder ${solution} DIRECTORY)
  file(GLOB own_sources ${folder}/${scene}.* ${folder}/${scene}[A-Z]*)
  set(bundle ${ASSET_DIR}/Walkthroughs/${scene}hints.bundle)
  set(makers ${hint_makers})
  if(solution IN_LIST cage_solutions)
    list(APPEND makers ${cage_makers})
  endif()
  add_custom_command(OUTPUT ${bundle}
    COMMAND playtest record ${scene}
    DEPENDS ${own_sources} ${makers} ${ASSET_DIR}/scenes/${scene}.scene ${ASSET_DIR}/keyframes/${scene}.taf
    COMMENT "Recording the hints of ${scene}"
    VERBATIM)
  list(APPEND bundles ${bundle})
endforeach()
add_custom_target(hints ALL DEPENDS ${bundles})
add_dependencies(hints playtest)
