# One soak run: `monkey TICKS SEED` on the game in a fresh data folder. Fails on a non-zero exit
# or on anything the game writes to stderr (an engine warning, a sanitizer report).
#   cmake -DGAME=fightgame -DTICKS=N -DSEED=S -DWORK_DIR=dir -P this
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/data)
file(WRITE ${WORK_DIR}/soak.scn "monkey ${TICKS} ${SEED}\n")
execute_process(
  COMMAND ${GAME} --script ${WORK_DIR}/soak.scn --data-dir ${WORK_DIR}/data --seed ${SEED}
  OUTPUT_FILE ${WORK_DIR}/trace.txt
  ERROR_VARIABLE errors
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the soak of seed ${SEED} failed (${result}):\n${errors}")
endif()
if(NOT errors STREQUAL "")
  message(FATAL_ERROR "the soak of seed ${SEED} reported:\n${errors}")
endif()
file(STRINGS ${WORK_DIR}/trace.txt relaunches REGEX "^relaunch$")
list(LENGTH relaunches count)
message(STATUS "${TICKS} ticks of seed ${SEED}: the game was started again ${count} times")
