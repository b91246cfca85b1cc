# What ./test runs.

enable_testing()

set(shards 8)
foreach(shard RANGE 1 ${shards})
  math(EXPR index "${shard} - 1")
  add_test(NAME tests-${shard} COMMAND tests --gtest_brief=1)
  set_tests_properties(tests-${shard} PROPERTIES ENVIRONMENT "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index}")
endforeach()

# A run of the scripted player, which must also get by without a warning.
function(add_playtest name)
  add_test(NAME ${name} COMMAND playtest ${ARGN})
  set_tests_properties(${name} PROPERTIES FAIL_REGULAR_EXPRESSION "warnings=[1-9]")
endfunction()

foreach(size 720x1280 1080x2340 768x1024 1600x900)
  add_playtest(solve-${size} solve --all --size ${size})
endforeach()
# As slow to answer what it sees as a person.
add_playtest(solve-reaction solve --all --reaction 0.25)
add_playtest(monkey monkey --all --seed 1 --frames 3000)
add_playtest(monkey-unlocked monkey LevelSelect --seed 2 --frames 18000)
# The two-player boxes on the table, with a partner: each is stood there and played.
foreach(scene Level115 Level117 Level121 Level122 Level125 Level124)
  add_playtest(monkey-table-${scene} monkey ${scene} --seed 1 --frames 18000)
  set_tests_properties(monkey-table-${scene} PROPERTIES PASS_REGULAR_EXPRESSION "${scene} survived .*placed=[1-9]")
endforeach()
foreach(scene Level120 Level123)
  add_playtest(monkey-table-${scene} monkey ${scene} --seed 1 --frames 18000)
  set_tests_properties(monkey-table-${scene} PROPERTIES PASS_REGULAR_EXPRESSION "${scene} survived .*placed=[1-9]")
endforeach()
foreach(scene Level116 Level118)
  add_playtest(monkey-table-${scene} monkey ${scene} --seed 1 --frames 18000)
  set_tests_properties(monkey-table-${scene} PROPERTIES PASS_REGULAR_EXPRESSION "${scene} survived .*placed=[1-9]")
endforeach()
add_playtest(listen-levels solve --all --listen)
add_playtest(listen-screens screens --listen)
add_playtest(listen-hints hints Level51 --listen)
add_playtest(campaign campaign)
add_playtest(events events --listen)
foreach(source ${language_sources})
  cmake_path(GET source STEM language)
  add_playtest(screens-${language} screens --language ${language})
endforeach()
add_playtest(screens-wide screens --size 1600x900)
add_playtest(hints hints --all)

# The two-player boxes, each played by two games over the network of this machine, also with datagrams lost and held
# back, and with a game killed and started again; and those of them that one player can finish, played alone on the table.
set(duo_scenes Level115 Level117 Level121)
list(APPEND duo_scenes Level124)
list(APPEND duo_scenes Level122)
set(alone_duo_scenes Level117 Level121)
set(lossy_duo_scenes Level115 Level117 Level121)
list(APPEND lossy_duo_scenes Level124)
list(APPEND lossy_duo_scenes Level122)
list(APPEND duo_scenes Level125)
list(APPEND lossy_duo_scenes Level125)
list(APPEND duo_scenes Level120 Level123)
list(APPEND lossy_duo_scenes Level120 Level123)
list(APPEND duo_scenes Level116 Level118)
list(APPEND lossy_duo_scenes Level116 Level118)
foreach(scene ${duo_scenes})
  add_playtest(duo-${scene} duo ${scene})
  add_playtest(duo-${scene}-delay duo ${scene} --delay 0.2)
endforeach()
foreach(scene ${lossy_duo_scenes})
  add_playtest(duo-${scene}-loss duo ${scene} --loss 0.25)
endforeach()
# And listened to on both games, as `listen-levels` listens to the boxes for one player: a touch that makes no sound
# fails the box.
foreach(scene ${duo_scenes})
  add_playtest(duo-${scene}-listen duo ${scene} --listen)
endforeach()
# And by two slow players, who each answer what they see a quarter of a second late.
foreach(scene ${duo_scenes})
  add_playtest(duo-${scene}-reaction duo ${scene} --reaction 0.25)
endforeach()
# The partner's game killed while the box is placed and while it is played, and started again: the two take it up
# again from the placement.
foreach(scene ${duo_scenes})
  add_playtest(duo-${scene}-killed-placing duo ${scene} --kill 3)
  add_playtest(duo-${scene}-killed-playing duo ${scene} --kill 20)
endforeach()
# And killed while the box opens: the other finishes it and goes to the menu, where its player opens the two-player
# boxes again and the two play it once more.
add_playtest(duo-Level121-killed-opening duo Level121 --kill 32)
foreach(scene ${alone_duo_scenes})
  add_playtest(alone-${scene} solve ${scene})
endforeach()
# A box that needs both players is placed alone on the table, and then refused by its solution.
add_test(NAME alone-Level115-refused COMMAND playtest solve Level115)
set_tests_properties(alone-Level115-refused PROPERTIES
  PASS_REGULAR_EXPRESSION "Level115 failed [^:]*warnings=0: every puzzle of this box needs two players")
add_test(NAME alone-Level124-refused COMMAND playtest solve Level124)
set_tests_properties(alone-Level124-refused PROPERTIES
  PASS_REGULAR_EXPRESSION "Level124 failed [^:]*warnings=0: puzzle 0: the two buttons behind the doors are held at once")
add_test(NAME alone-Level122-refused COMMAND playtest solve Level122)
set_tests_properties(alone-Level122-refused PROPERTIES
  PASS_REGULAR_EXPRESSION "Level122 failed [^:]*warnings=0: every puzzle of this box needs two players")
add_test(NAME alone-Level125-refused COMMAND playtest solve Level125)
set_tests_properties(alone-Level125-refused PROPERTIES
  PASS_REGULAR_EXPRESSION "Level125 failed [^:]*warnings=0: box 125 needs two players")
foreach(scene Level120 Level123)
  add_test(NAME alone-${scene}-refused COMMAND playtest solve ${scene})
  set_tests_properties(alone-${scene}-refused PROPERTIES PASS_REGULAR_EXPRESSION "${scene} failed [^:]*warnings=0: .* need two players")
endforeach()
# Alone, these two are won only by letting go and tapping within a few frames: their solutions need both players.
add_test(NAME alone-Level116-refused COMMAND playtest solve Level116)
set_tests_properties(alone-Level116-refused PROPERTIES
  PASS_REGULAR_EXPRESSION "Level116 failed [^:]*warnings=0: the doors stand open only while a player holds the grip")
add_test(NAME alone-Level118-refused COMMAND playtest solve Level118)
set_tests_properties(alone-Level118-refused PROPERTIES
  PASS_REGULAR_EXPRESSION "Level118 failed [^:]*warnings=0: every puzzle of this box needs two players")

# Every solution's raw input, recorded and then fed to a fresh process. The scenes are listed as ctest starts.
set(trace_tests ${CMAKE_CURRENT_BINARY_DIR}/TraceTests.cmake)
file(GENERATE OUTPUT ${trace_tests} CONTENT "set(cmake ${CMAKE_COMMAND})
set(playtest $<TARGET_FILE:playtest>)
set(trace_folder ${CMAKE_CURRENT_BINARY_DIR}/traces)
set(replay_script ${CMAKE_CURRENT_SOURCE_DIR}/cmake/ReplayTrace.cmake)
include(${CMAKE_CURRENT_SOURCE_DIR}/cmake/TraceTests.cmake)
")
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${trace_tests})

# The cages' tutorial on the simulated table, whose trace must replay there too.
add_test(NAME trace-Level1000-table COMMAND ${CMAKE_COMMAND} -D playtest=$<TARGET_FILE:playtest> -D scene=Level1000
  -D options=--table -D trace=${CMAKE_CURRENT_BINARY_DIR}/traces/Level1000-table.trace
  -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/ReplayTrace.cmake)
set_tests_properties(trace-Level1000-table PROPERTIES FAIL_REGULAR_EXPRESSION "warnings=[1-9]")

# A clue drawn wrong fails the solve of its puzzle.
add_test(NAME wrong-clues COMMAND ${CMAKE_COMMAND} -D playtest=$<TARGET_FILE:playtest>
  -D known=${CMAKE_CURRENT_SOURCE_DIR}/tests/tools/playtest/still-won.txt
  -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/WrongClues.cmake)
# And on each two-player box, played by two games in real time, a clue drawn wrong on the game that shows it loses the
# box: one to ten minutes each. The boxes whose solutions read drawn clues must have puzzles to break.
set(duo_scenes_with_clues Level120 Level121 Level122 Level124 Level125)
foreach(scene ${duo_scenes})
  set(least 0)
  if(scene IN_LIST duo_scenes_with_clues)
    set(least 1)
  endif()
  add_test(NAME wrong-clues-${scene} COMMAND ${CMAKE_COMMAND} -D playtest=$<TARGET_FILE:playtest>
    -D known=${CMAKE_CURRENT_SOURCE_DIR}/tests/tools/playtest/still-won.txt -D scenes=${scene} -D least=${least}
    -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/WrongClues.cmake)
  # Started first: they wait on the wall clock, and the longest takes about as long as the rest of the list.
  set_tests_properties(wrong-clues-${scene} PROPERTIES COST 600)
endforeach()

# The scripted player waits on what shows, and the check catches a wait on a flag.
add_test(NAME player-waits COMMAND ${CMAKE_COMMAND} -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/PlayerWaits.cmake)
add_test(NAME player-waits-refuses COMMAND ${CMAKE_COMMAND}
  -DFILES=${CMAKE_CURRENT_SOURCE_DIR}/tests/tools/playtest/FlagWait.fixture
  -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/PlayerWaits.cmake)
set_tests_properties(player-waits-refuses PROPERTIES PASS_REGULAR_EXPRESSION
  "FlagWait.fixture:3: [^\n]*\n *FlagWait.fixture:5: [^\n]*\n *FlagWait.fixture:6: [^\n]*\n *FlagWait.fixture:7: ")

# The layers: a declaration of a higher folder's type ties a file to that folder as an include does.
add_test(NAME layers-refuses COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/scripts/layers
  --planted src/framework/Planted.h ${CMAKE_CURRENT_SOURCE_DIR}/tests/scripts/UpwardDeclarations.fixture)
set_tests_properties(layers-refuses PROPERTIES
  PASS_REGULAR_EXPRESSION
  "Planted.h class Menu\nsrc/framework/Planted.h class TwoPlayerBox\nsrc/framework/Planted.h enum class BoxRules\n")

# Without the table switch the game opens no socket of the network, in the menu or in a level.
find_program(STRACE strace)
find_program(XVFB_RUN xvfb-run)
if(STRACE AND XVFB_RUN)
  add_test(NAME no-sockets COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/scripts/check-sockets $<TARGET_FILE:hexcrate>)
endif()
