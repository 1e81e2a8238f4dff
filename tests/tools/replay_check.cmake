# Proof that a recorded run plays back exactly: the runner plays an autopilot route (or the whole game)
# recording it, then plays the replay headless; the replay must verify and give the same trace (all but the
# measured milliseconds of the frame and its profiler sections), also with jittered frame times.
# cmake -DSIM=<glimmerdash-sim> -DROUTE=<route|game> -DFRAMES=<n> -DWORK=<folder> [-DJITTER=ON] -P replay_check.cmake
set(jitter_option)
if(JITTER)
  set(jitter_option --jitter)
endif()
set(replay ${WORK}/replay-${ROUTE}${jitter_option}.gdreplay)
execute_process(
  COMMAND ${SIM} --autopilot ${ROUTE} --frames ${FRAMES} --trace --record ${replay} ${jitter_option}
  OUTPUT_VARIABLE recorded
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "recording ${ROUTE} ended with ${result}")
endif()
execute_process(
  COMMAND ${SIM} --replay ${replay} --trace
  OUTPUT_VARIABLE played
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the replay of ${ROUTE} did not verify (${result}):\n${played}")
endif()
file(SIZE ${replay} size)
if(size GREATER 100000)
  message(FATAL_ERROR "the replay of ${ROUTE} takes ${size} bytes")
endif()
string(REGEX REPLACE " (ml|gu|gr|lu|lr)=[^ \n]*" "" recorded "${recorded}")
string(REGEX REPLACE " (ml|gu|gr|lu|lr)=[^ \n]*" "" played "${played}")
string(REGEX REPLACE "\n[^\n]*\n$" "\n" played "${played}") # the verdict line after the trace
if(NOT recorded STREQUAL played)
  string(REPLACE "\n" ";" lines_recorded "${recorded}")
  string(REPLACE "\n" ";" lines_played "${played}")
  foreach(line IN LISTS lines_recorded)
    list(POP_FRONT lines_played other)
    if(NOT line STREQUAL other)
      message(FATAL_ERROR "traces differ first at\n  recorded: ${line}\n  replayed: ${other}")
    endif()
  endforeach()
  message(FATAL_ERROR "traces differ in length")
endif()
