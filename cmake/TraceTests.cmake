# Run by ctest as it starts: a test for each scene that `playtest list` names, in which its trace is replayed.
# `cmake`, `playtest`, `trace_folder` and `replay_script` are set by the file that includes this one.

execute_process(COMMAND ${playtest} list OUTPUT_VARIABLE scenes RESULT_VARIABLE failed)
if(failed)
  # Stands in for the traces, so that a missing or broken program fails a test and is not overlooked.
  add_test(traces ${playtest} list)
  return()
endif()
string(REGEX MATCHALL "[^\n]+" scenes "${scenes}")
foreach(scene ${scenes})
  add_test(trace-${scene} ${cmake} -D playtest=${playtest} -D scene=${scene}
    -D trace=${trace_folder}/${scene}.trace -P ${replay_script})
  set_tests_properties(trace-${scene} PROPERTIES FAIL_REGULAR_EXPRESSION "warnings=[1-9]")
endforeach()
