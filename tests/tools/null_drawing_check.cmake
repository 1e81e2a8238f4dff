# Proof that null drawing changes nothing the game decides: the runner plays one autopilot route twice,
# once as it always does (null drawing but for the frame of its --shot) and once drawing every frame,
# and the traces (all but the measured milliseconds of the frame and its profiler sections) and the pictures
# must be identical.
# cmake -DSIM=<glimmerdash-sim> -DROUTE=<route> -DFRAMES=<n> -DSHOT=<frame> -DWORK=<folder> -P null_drawing_check.cmake
foreach(mode IN ITEMS null real)
  set(draw_option)
  if(mode STREQUAL "real")
    set(draw_option --draw)
  endif()
  execute_process(
    COMMAND ${SIM} --autopilot ${ROUTE} --frames ${FRAMES} --trace --shot ${SHOT}:${WORK}/${ROUTE}-${mode}.png ${draw_option}
    OUTPUT_VARIABLE trace
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${ROUTE} with ${mode} drawing ended with ${result}")
  endif()
  string(REGEX REPLACE " (ml|gu|gr|lu|lr)=[^ \n]*" "" trace_${mode} "${trace}")
endforeach()

if(NOT trace_null STREQUAL trace_real)
  string(REPLACE "\n" ";" lines_null "${trace_null}")
  string(REPLACE "\n" ";" lines_real "${trace_real}")
  foreach(line IN LISTS lines_null)
    list(POP_FRONT lines_real other)
    if(NOT line STREQUAL other)
      message(FATAL_ERROR "traces differ first at\n  null: ${line}\n  real: ${other}")
    endif()
  endforeach()
  message(FATAL_ERROR "traces differ in length")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/${ROUTE}-null.png ${WORK}/${ROUTE}-real.png
                RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
  message(FATAL_ERROR "the picture of frame ${SHOT} differs between null and real drawing")
endif()
