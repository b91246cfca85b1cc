# A solution may include only the scripted player's view, its own level's parts header (the names of its objects) and
# the standard library, and may not open the game's namespace: it learns its answers from what the level shows, never
# from the rules. Nor may it name one of its level's tables or constants, as a member, or copy one: a list of three numbers or more
# that the scene's tables or the rules hold, or a value that the rules give a setting, as `.speed = 0.12f`. The build
# runs this on every solution before it compiles one; as a script it checks one file:
#   cmake -DSOLUTION=FILE -DPARTS=HEADER [-DRULES=FILE,...] [-DSTAMP=FILE] -P cmake/SolutionIncludes.cmake
# The files of the scripted player that a solution calls are held to the same: they include none of the rules.

cmake_policy(SET CMP0057 NEW)

# A solution that still copies its answer, and why, as "SOLUTION FILE NAME|WHY"; none does.
set(copies_allowed)

# The numbers of a list, as "5,1,3,7": no spaces, brackets or float suffixes.
function(number_lists text result)
  string(REGEX MATCHALL "[[{][ \t]*-?[0-9][0-9.]*f?([ \t]*,[ \t]*-?[0-9][0-9.]*f?)([ \t]*,[ \t]*-?[0-9][0-9.]*f?)+[ \t]*[]}]"
    found "${text}")
  set(lists "")
  foreach(list IN LISTS found)
    string(REGEX REPLACE "[][{} \t]" "" list "${list}")
    string(REGEX REPLACE "([0-9])f" "\\1" list "${list}")
    list(APPEND lists ",${list},")
  endforeach()
  set(${result} ${lists} PARENT_SCOPE)
endfunction()

# The settings that the text gives a number, as ".speed=0.12".
function(number_settings text result)
  string(REGEX MATCHALL "\\.[A-Za-z_][A-Za-z0-9_]*[ \t]*=[ \t]*-?[0-9][0-9.]*f?" found "${text}")
  set(settings "")
  foreach(setting IN LISTS found)
    string(REGEX REPLACE "[ \t]" "" setting "${setting}")
    string(REGEX REPLACE "([0-9])f$" "\\1" setting "${setting}")
    list(APPEND settings "${setting}")
  endforeach()
  set(${result} ${settings} PARENT_SCOPE)
endfunction()

function(check_copies solution rules result)
  get_filename_component(solution_name ${solution} NAME)
  foreach(entry IN LISTS copies_allowed)
    string(REPLACE "|" ";" fields "${entry}")
    list(GET fields 0 file)
    if(file STREQUAL solution_name)
      set(${result} "" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  file(READ ${solution} own)
  # Comments may say what the rules do, and a text is a name on the screen.
  string(REGEX REPLACE "//[^\n]*|\"([^\"\\\\]|\\\\.)*\"" "" own "${own}")
  number_lists("${own}" own_lists)
  number_settings("${own}" own_settings)
  set(faults "")
  string(REPLACE "," ";" rules "${rules}")
  foreach(path IN LISTS rules)
    if(NOT EXISTS ${path})
      continue()
    endif()
    get_filename_component(rules_name ${path} NAME)
    file(READ ${path} text)
    string(REGEX REPLACE "#[^\n]*|//[^\n]*" "" text "${text}")
    set(names "")
    if(path MATCHES "\\.yaml$")
      # Only the scene's tables are answers; the rest is how it is drawn.
      string(REGEX MATCH "\ntables:[^\n]*\n(  [^\n]*\n)*" text "${text}")
      string(REGEX MATCHALL "\n  [A-Za-z_][A-Za-z0-9_]*:" names "${text}")
    else()
      string(REGEX MATCHALL "constexpr[^=;{(]*[ \t*&][A-Za-z_][A-Za-z0-9_]*[ \t]*(\\[[^]]*\\])?[ \t]*[={]" names
        "${text}")
      number_settings("${text}" settings)
      foreach(setting IN LISTS settings)
        if(setting IN_LIST own_settings)
          list(APPEND faults "it copies ${setting} from ${rules_name}")
        endif()
      endforeach()
    endif()
    foreach(name IN LISTS names)
      string(REGEX REPLACE "[ \t]*(\\[[^]]*\\])?[ \t]*[={:]$" "" name "${name}")
      string(REGEX MATCH "[A-Za-z_][A-Za-z0-9_]*$" name "${name}")
      # Only through a class or an object could a solution reach a table; a name of its own may be the same.
      if(own MATCHES "(::|\\.|->)[ \t]*${name}([^A-Za-z0-9_]|$)")
        list(APPEND faults "it names ${name} of ${rules_name}")
      endif()
    endforeach()
    number_lists("${text}" lists)
    foreach(list IN LISTS lists)
      if(list IN_LIST own_lists)
        string(REGEX REPLACE "^,|,$" "" shown "${list}")
        list(APPEND faults "it copies the list ${shown} of ${rules_name}")
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES faults)
  set(${result} ${faults} PARENT_SCOPE)
endfunction()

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
  if(RULES)
    check_copies(${SOLUTION} "${RULES}" copies)
    list(APPEND faults ${copies})
  endif()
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
  # The level's rules and scene, from which it may copy nothing.
  string(REGEX REPLACE "\\.solution\\.cpp$" "" stem ${solution})
  set(rules "")
  foreach(path ${stem}.cpp ${stem}.h ${scene})
    if(EXISTS ${path})
      list(APPEND rules ${path})
    endif()
  endforeach()
  list(JOIN rules "," rules_option)
  file(RELATIVE_PATH name ${CMAKE_SOURCE_DIR} ${solution})
  set(stamp ${CMAKE_BINARY_DIR}/checked/${name}.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DSOLUTION=${solution} -DPARTS=${parts} -DRULES=${rules_option} -DSTAMP=${stamp}
      -P ${CMAKE_SOURCE_DIR}/cmake/SolutionIncludes.cmake
    DEPENDS ${solution} ${rules} ${CMAKE_SOURCE_DIR}/cmake/SolutionIncludes.cmake
    COMMENT "Checking what ${name} includes"
    VERBATIM)
  list(APPEND stamps ${stamp})
endforeach()
add_custom_target(solution_includes DEPENDS ${stamps})
add_dependencies(player solution_includes)

# The check refuses a solution that reads the rules.
add_test(NAME solution-includes
  COMMAND ${CMAKE_COMMAND} -DSOLUTION=${CMAKE_SOURCE_DIR}/tests/tools/playtest/Cheating.solution
    -DPARTS=LevelBase67Parts.h
    -DRULES=${CMAKE_SOURCE_DIR}/tests/tools/playtest/CheatingRules.fixture,${CMAKE_SOURCE_DIR}/tests/tools/playtest/CheatingTables.yaml
    -P ${CMAKE_SOURCE_DIR}/cmake/SolutionIncludes.cmake)
set_tests_properties(solution-includes PROPERTIES PASS_REGULAR_EXPRESSION
  "it has #include \"LevelBase67.h\"[\n ]*it has #include \"boxgame/BoxSides.h\"[\n ]*it declares into the game: namespace hx {[\n ]*it copies .speed=0.3 from CheatingRules.fixture[\n ]*it names p60Correct of CheatingTables.yaml[\n ]*it copies the list 2,0,1,3 of CheatingTables.yaml")
