# Starts the game where there is no display at all and checks that the player reads one line of
# the game's own on stderr, none of the libraries' below it, and that it exits with 1.
#   cmake -DEXECUTABLE=path/to/fightgame -DDATA_DIR=dir -P this
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${DATA_DIR})
# No X11 or Wayland display, no driver asked for by name, and no runtime folder, whose absence
# is what Wayland's client library complains of.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
    --unset=SDL_VIDEODRIVER --unset=XDG_RUNTIME_DIR ${EXECUTABLE} --data-dir ${DATA_DIR}
  RESULT_VARIABLE result OUTPUT_VARIABLE said ERROR_VARIABLE complained)
if(NOT result EQUAL 1)
  message(FATAL_ERROR "without a display the game exits with ${result}, not 1")
endif()
if(NOT complained MATCHES "^fightgame: no display available [^\n]*--script FILE[^\n]*\n$")
  message(FATAL_ERROR "without a display stderr holds more or less than the game's line:\n"
    "${complained}")
endif()
if(NOT said STREQUAL "")
  message(FATAL_ERROR "without a display stdout is not empty:\n${said}")
endif()
