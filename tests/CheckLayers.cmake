# Checks that each folder of the game includes only folders of the layers below it, so no two
# folders include each other. A folder's headers may include its own folder's freely.
#   cmake -DSOURCE_DIR=repo -P this
cmake_minimum_required(VERSION 3.25)

# Layers from the bottom; folders on one line (joined by |) stand side by side and do not include
# each other.
set(layers
  "platform"
  "engine"
  "clipkit"
  "shell"
  "versus|brawler"
  "art"
  "session"
  "driver|desktop"
  "app")

set(rank 0)
set(folders "")
foreach(layer IN LISTS layers)
  string(REPLACE "|" ";" members "${layer}")
  foreach(folder IN LISTS members)
    set(rank_${folder} ${rank})
    list(APPEND folders ${folder})
  endforeach()
  math(EXPR rank "${rank} + 1")
endforeach()
string(REPLACE ";" "|" folder_pattern "${folders}")

set(faults "")
foreach(folder IN LISTS folders)
  file(GLOB_RECURSE sources ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
  foreach(source IN LISTS sources)
    file(STRINGS ${source} includes REGEX "^#include \"(${folder_pattern})/")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^#include \"([a-z]+)/.*$" "\\1" included "${line}")
      if(NOT included STREQUAL folder AND NOT rank_${included} LESS rank_${folder})
        file(RELATIVE_PATH shown ${SOURCE_DIR} ${source})
        string(APPEND faults "  ${shown}: ${line}\n")
      endif()
    endforeach()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "includes of a folder on the same layer or above:\n${faults}")
endif()
