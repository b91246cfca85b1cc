# A solution may include only the scripted player's view, its own level's parts header (the names of its objects) and
# the standard library, and may not open the game's namespace: it learns its answers from what the level shows, never
# from the rules. The build runs this on every solution before it compiles one; as a script it checks one file:
#   cmake -DSOLUTION=FILE -DPARTS=HEADER [-DSTAMP=FILE] -P cmake/SolutionIncludes.cmake

if(CMAKE_SCRIPT_MODE_FILE)
  file(STRINGS ${SOLUTION} includes REGEX "^[ \t]*#[ \t]*(include|include_next|import)")
  file(STRINGS ${SOLUTION} declarations REGEX "namespace[ \t]+hx([^A-Za-z0-9_]|$)|^[ \t]*extern[ \t]")
  set(allowed "\"playtest/Solution.h\"")
  if(PARTS)
    string(APPEND allowed " and \"${PARTS}\"")
  endif()
  set(faults "")
  foreach(line IN LISTS includes)
    string(REGEX MATCH "[<\"][^>\"]*[>\"]" header "${line}")
    if(header STREQUAL "\"playtest/Solution.h\"" OR (PARTS AND header STREQUAL "\"${PARTS}\"")
       OR header MATCHES "^<[a-z_]+>$")
      continue()
    endif()
    string(STRIP "${line}" line)
    list(APPEND faults "it has ${line}")
  endforeach()
  foreach(line IN LISTS declarations)
    string(STRIP "${line}" line)
    if(NOT line MATCHES "^using[ \t]+namespace|//.*namespace")
      list(APPEND faults "it declares into the game: ${line}")
    endif()
  endforeach()
  if(faults)
    list(JOIN faults "\n  " faults)
    message(FATAL_ERROR "${SOLUTION}: a solution may include only ${allowed} and the standard library, and sees the "
      "level only through the scripted player (see docs/hints.md), but\n  ${faults}")
  endif()
  if(STAMP)
    file(TOUCH ${STAMP})
  endif()
  return()
endif()

file(GLOB_RECURSE checked_solutions CONFIGURE_DEPENDS src/levels/*.solution.cpp)
set(stamps "")
foreach(solution ${checked_solutions})
  string(REGEX REPLACE "\\.solution\\.cpp$" ".scene.yaml" scene ${solution})
  set(parts "")
  if(EXISTS ${scene})
    binding_header(${scene} header)
    if(header)
      get_filename_component(class ${header} NAME_WE)
      set(parts ${class}Parts.h)
    endif()
  endif()
  file(RELATIVE_PATH name ${CMAKE_SOURCE_DIR} ${solution})
  set(stamp ${CMAKE_BINARY_DIR}/checked/${name}.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DSOLUTION=${solution} -DPARTS=${parts} -DSTAMP=${stamp}
      -P ${CMAKE_SOURCE_DIR}/cmake/SolutionIncludes.cmake
    DEPENDS ${solution} ${CMAKE_SOURCE_DIR}/cmake/SolutionIncludes.cmake
    COMMENT "Checking what ${name} includes"
    VERBATIM)
  list(APPEND stamps ${stamp})
endforeach()
add_custom_target(solution_includes DEPENDS ${stamps})
add_dependencies(player solution_includes)

# The check refuses a solution that reads the rules.
add_test(NAME solution-includes
  COMMAND ${CMAKE_COMMAND} -DSOLUTION=${CMAKE_SOURCE_DIR}/tests/tools/playtest/Cheating.solution
    -DPARTS=LevelBase67Parts.h -P ${CMAKE_SOURCE_DIR}/cmake/SolutionIncludes.cmake)
set_tests_properties(solution-includes PROPERTIES PASS_REGULAR_EXPRESSION
  "it has #include \"LevelBase67.h\"[\n ]*it has #include \"boxgame/BoxSides.h\"[\n ]*it declares into the game: namespace hx {")
