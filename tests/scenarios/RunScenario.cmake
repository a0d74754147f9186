# Runs one scenario: every step in a fresh data folder shared by the steps, the traces joined
# and compared with the expected text exactly. Anything the game writes to stderr fails it.
#   cmake -DGAME=fightgame -DSTEPS="a.1.scn|a.2.scn" -DEXPECTED=a.expected -DWORK_DIR=dir -P this
string(REPLACE "|" ";" steps "${STEPS}")
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/data)

set(trace "")
foreach(step IN LISTS steps)
  file(STRINGS ${step} first_line LIMIT_COUNT 1)
  set(options "")
  if(first_line MATCHES "^# options: (.*)$")
    separate_arguments(options UNIX_COMMAND "${CMAKE_MATCH_1}")
  endif()
  execute_process(
    COMMAND ${GAME} --script ${step} --data-dir ${WORK_DIR}/data ${options}
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${step} failed (${result}):\n${errors}")
  endif()
  # Warnings (an unknown label or class) are faults of the game, and so are notices (a failed
  # save, damaged records) in a fresh data folder.
  if(NOT errors STREQUAL "")
    message(FATAL_ERROR "${step} reported:\n${errors}")
  endif()
  string(APPEND trace "${output}")
endforeach()

file(READ ${EXPECTED} expected)
if(NOT trace STREQUAL expected)
  file(WRITE ${WORK_DIR}/actual.txt "${trace}")
  execute_process(COMMAND diff -u ${EXPECTED} ${WORK_DIR}/actual.txt OUTPUT_VARIABLE difference)
  message(FATAL_ERROR "trace differs from ${EXPECTED}:\n${difference}")
endif()
