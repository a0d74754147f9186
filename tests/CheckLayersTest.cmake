# The layer check on small trees of one file each: every form of include that reaches a folder
# of the same layer or above, or the tests or benchmarks, is caught; includes from below, of the
# folder's own files and of the system's pass.
#   cmake -DCHECK=CheckLayers.cmake -DWORK_DIR=dir -P this
cmake_minimum_required(VERSION 3.25)

# FILE|LINE: the one line of FILE in its tree (<semicolon> stands for what a list cannot hold).
set(caught
  "engine/Clip.h|#include \"desktop/Frame.h\""
  "engine/Clip.h|#include \"../session/GameSession.h\""
  "engine/Clip.h|#include \"./desktop/Frame.h\""
  "engine/Clip.h|#include <shell/Game.h>"
  "engine/Clip.h|# include \"desktop/Frame.h\""
  "engine/Clip.h|  #  include\t\"desktop/Frame.h\""
  "engine/Clip.h|#include\"desktop/Frame.h\""
  "engine/Clip.h|#include \"engine/../desktop/Frame.h\""
  "engine/Clip.h|#include CLIP_HEADER"
  "versus/engine/Zones.h|#include \"../../art/Looks.h\""
  "art/Looks.h|#include \"session/GameSession.h\""
  "shell/Menu.cpp|#include \"tests/support/FileText.h\""
  "app/main.cpp|#include <bench/ScriptBench.h>"
)
set(passed
  "engine/Clip.h|#include \"platform/Storage.h\""
  "engine/Clip.h|# include <platform/Storage.h>"
  "engine/Clip.h|#include \"Runtime.h\""
  "engine/Clip.h|#include <vector>"
  "engine/Clip.h|#include <SDL.h>"
  "versus/moves/Punch.cpp|#include \"../engine/Zones.h\""
  "desktop/Frame.cpp|#include \"./Painter.h\""
  "desktop/Frame.cpp|#include \"session/GameSession.h\" // the session<semicolon> its records"
)

set(number 0)
set(failures "")
foreach(expected caught passed)
  foreach(case IN LISTS ${expected})
    string(REPLACE "|" ";" parts "${case}")
    list(GET parts 0 file)
    list(GET parts 1 line)
    math(EXPR number "${number} + 1")
    set(tree ${WORK_DIR}/tree-${number})
    file(REMOVE_RECURSE ${tree})
    string(REPLACE "<semicolon>" ";" written "${line}")
    file(WRITE ${tree}/${file} "${written}\n")
    execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree} -P ${CHECK}
      RESULT_VARIABLE result OUTPUT_VARIABLE said ERROR_VARIABLE said)
    if(expected STREQUAL "caught")
      string(FIND "${said}" "${file}: " named)
      if(result EQUAL 0 OR named EQUAL -1)
        string(APPEND failures "  not caught: ${file}: ${line}\n${said}\n")
      endif()
    elseif(NOT result EQUAL 0)
      string(APPEND failures "  refused: ${file}: ${line}\n${said}\n")
    endif()
  endforeach()
endforeach()
file(REMOVE_RECURSE ${WORK_DIR})
if(failures)
  message(FATAL_ERROR "the layer check is wrong on:\n${failures}")
endif()
