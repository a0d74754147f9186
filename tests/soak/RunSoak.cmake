# One soak run: `monkey TICKS SEED` on the game in a fresh data folder. Fails on a non-zero exit,
# on anything the game writes to stderr (an engine warning, a sanitizer report), on a `framerate`
# line other than the base BASE_RATE or one slow-down (16) below it, and on a frame rate still
# lowered when the main menu is entered: the brawler is left only for the main menu, whose first
# frame stops every sound (`stopall`), and nothing in the brawler stops every sound. It must also
# reach the brawler's slow-motion knock-outs.
#   cmake -DGAME=fightgame -DTICKS=N -DSEED=S -DBASE_RATE=R -DWORK_DIR=dir -P this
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

math(EXPR slow_rate "${BASE_RATE} - 16")
file(STRINGS ${WORK_DIR}/trace.txt lines REGEX "^(framerate .*|stopall|relaunch)$")
set(rate ${BASE_RATE})
set(relaunches 0)
set(slowdowns 0)
set(menu_entries 0)
foreach(line IN LISTS lines)
  if(line STREQUAL "relaunch")
    math(EXPR relaunches "${relaunches} + 1")
    set(rate ${BASE_RATE})  # a new game
  elseif(line STREQUAL "stopall")
    math(EXPR menu_entries "${menu_entries} + 1")
    if(NOT rate EQUAL BASE_RATE)
      message(FATAL_ERROR "the soak of seed ${SEED}: all sound stopped at frame rate ${rate}")
    endif()
  else()
    string(REPLACE "framerate " "" rate "${line}")
    if(rate EQUAL slow_rate)
      math(EXPR slowdowns "${slowdowns} + 1")
    elseif(NOT rate EQUAL BASE_RATE)
      message(FATAL_ERROR "the soak of seed ${SEED}: ${line}")
    endif()
  endif()
endforeach()
if(slowdowns EQUAL 0)
  message(FATAL_ERROR "the soak of seed ${SEED} never reached a slow-motion knock-out")
endif()
message(STATUS "${TICKS} ticks of seed ${SEED}: the game was started again ${relaunches} times, "
               "all sound stopped ${menu_entries} times, ${slowdowns} slow-motion knock-outs")
