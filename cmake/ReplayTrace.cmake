# Plays a scene's solution and writes its raw input, then feeds that to a fresh game, which must end on the same line.
# cmake -D playtest=PROGRAM -D scene=SCENE -D trace=FILE [-D options=OPTIONS] -P ReplayTrace.cmake

get_filename_component(folder ${trace} DIRECTORY)
file(MAKE_DIRECTORY ${folder})
file(REMOVE ${trace})
execute_process(COMMAND ${playtest} solve ${scene} ${options} --trace ${trace} OUTPUT_VARIABLE solved RESULT_VARIABLE failed)
string(STRIP "${solved}" solved)
message("solve:  ${solved}")
if(failed)
  message(FATAL_ERROR "The solution did not win")
endif()

execute_process(COMMAND ${playtest} replay ${trace} OUTPUT_VARIABLE replayed RESULT_VARIABLE failed)
string(STRIP "${replayed}" replayed)
message("replay: ${replayed}")
if(failed OR NOT replayed STREQUAL solved)
  message(FATAL_ERROR "The trace ${trace} alone does not end as its solution did")
endif()
