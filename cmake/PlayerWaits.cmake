# The scripted player waits on what a person sees: poses, places on the screen, lights, what is drawn, the interface
# on show and the camera. This check refuses a read of the rules' or the input's state in its moves and waits, a
# comparison of where a part stands on its clip that does not ask whether it is drawn, and an include of a level's
# rules, in every file of the player that a solution calls. The
# judgements that may read them (the verdict at the end, the replay's stop, the hint recorder and the hint check, and
# the refusal of a touch that a person could not make) live in files that it does not look at, and any read left
# in the files that it does look at is listed below with its reason. As a script:
#   cmake [-DFILES=FILE,...] -P cmake/PlayerWaits.cmake

cmake_policy(SET CMP0007 NEW)

set(watched_reads
  "->(animating|focused|usable|visible|flyTarget|state)([^A-Za-z0-9_]|$)"
  "(HexcrateUtils|BoxSides|BoxSanity|BoxEnding|WalkthroughSystem)::"
  "sanityEventPlaying|clownPlayTime|endingStarted|puzzleFinished|levelCompleted|currentPuzzle"
  "isCamInIntroMode|cameraZoomed|currentZoom|normalCamera[A-Za-z]*Target|newSpellScreenActive|isAnyMenuOpen"
  "wandElement|selectedItem|pointerDown|LevelBase::inventory|nextScreenIndex"
  "isClip\\(|isAtEnd\\(|isAtHotspot\\("
  # How far along its clip a part stands is read from its pose, which shows only while it is drawn.
  "->current[ \t]*([<>]=?|[=!]=)|([<>]=?|[=!]=)[ \t]*[A-Za-z0-9_.()\"]*->current"
  # Nor may it know the rules' tables and constants.
  "#[ \t]*include[ \t]*[<\"](levels/|LevelBase[0-9]|Level[0-9]+\\.h)")

# FILE|TEXT ON THE LINE|WHY
set(allowed_reads
  "PlayerCage.cpp|LevelBase::selectedItem|a refusal: the item must come out of its slot under the finger"
  "Course.cpp|levels/box/mechanics/TrackerRun.h|how near a killer must come to catch is not drawn: the rules' reach")

if(FILES)
  string(REPLACE "," ";" FILES "${FILES}")
else()
  get_filename_component(root ${CMAKE_CURRENT_LIST_DIR} DIRECTORY)
  file(GLOB FILES ${root}/tools/playtest/Player*.cpp ${root}/tools/playtest/Player.h
    ${root}/tools/playtest/Course.cpp ${root}/tools/playtest/MenuVisitor.cpp ${root}/tools/playtest/Campaign.cpp
    ${root}/tools/playtest/Finger.cpp ${root}/tools/playtest/Solution*.cpp ${root}/tools/playtest/Part.cpp)
endif()

list(JOIN watched_reads "|" pattern)
set(faults "")
foreach(path IN LISTS FILES)
  get_filename_component(name ${path} NAME)
  # A semicolon would split a line of CMake's list.
  file(READ ${path} text)
  string(REPLACE ";" "," text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(NOT line MATCHES "${pattern}" OR line MATCHES "^[ \t]*//")
      continue()
    endif()
    set(allowed FALSE)
    foreach(entry IN LISTS allowed_reads)
      string(REPLACE "|" ";" fields "${entry}")
      list(GET fields 0 file)
      list(GET fields 1 text)
      if(name STREQUAL file)
        string(FIND "${line}" "${text}" at)
        if(NOT at EQUAL -1)
          set(allowed TRUE)
        endif()
      endif()
    endforeach()
    if(NOT allowed)
      string(STRIP "${line}" line)
      list(APPEND faults "${name}:${number}: ${line}")
    endif()
  endforeach()
endforeach()
if(faults)
  list(JOIN faults "\n  " faults)
  message(FATAL_ERROR "The scripted player reads the rules' state where it should look:\n  ${faults}")
endif()
message(STATUS "The scripted player waits on what shows")
