# Checks that each folder of the game includes only folders of the layers below it, so no two
# folders include each other, and that none includes the tests or the benchmarks. A folder's
# files may include its own folder's freely. Every form of include is read: in quotes or angle
# brackets, with blanks around the `#`, and its path taken both from the including file's folder
# (`../session/...`, `./desktop/...`) and from the repository's root, as the compiler may take
# it; an include whose file the check cannot read off the line (a macro) is a fault too.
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
# Above every layer: no folder of the game includes them.
set(above "tests" "bench")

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
foreach(folder IN LISTS above)
  set(rank_${folder} ${rank})
endforeach()

set(include_start "^[ \t]*#[ \t]*include(_next)?")
set(faults "")
foreach(folder IN LISTS folders)
  file(GLOB_RECURSE sources ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.hpp
    ${SOURCE_DIR}/${folder}/*.cpp ${SOURCE_DIR}/${folder}/*.cc ${SOURCE_DIR}/${folder}/*.inc)
  foreach(source IN LISTS sources)
    file(RELATIVE_PATH shown ${SOURCE_DIR} ${source})
    get_filename_component(source_dir ${source} DIRECTORY)
    file(STRINGS ${source} lines REGEX "${include_start}")
    foreach(line IN LISTS lines)
      # A line that held a `;` arrives in pieces; only the piece with the include is read.
      if(NOT line MATCHES "${include_start}")
        continue()
      endif()
      if(line MATCHES "${include_start}[ \t]*\"([^\"]*)\"")
        set(bases ${source_dir} ${SOURCE_DIR})
      elseif(line MATCHES "${include_start}[ \t]*<([^>]*)>")
        set(bases ${SOURCE_DIR})
      else()
        string(APPEND faults "  ${shown}: ${line} (an include the check cannot follow)\n")
        continue()
      endif()
      set(included_path "${CMAKE_MATCH_2}")
      foreach(base IN LISTS bases)
        cmake_path(SET candidate NORMALIZE "${base}/${included_path}")
        cmake_path(IS_PREFIX SOURCE_DIR "${candidate}" NORMALIZE inside)
        if(NOT inside)
          continue()
        endif()
        file(RELATIVE_PATH from_root ${SOURCE_DIR} ${candidate})
        string(REGEX MATCH "^[^/]+" included "${from_root}")
        if(DEFINED rank_${included} AND NOT included STREQUAL folder
           AND NOT rank_${included} LESS rank_${folder})
          string(APPEND faults "  ${shown}: ${line} (${included}/)\n")
          break()
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "includes of a folder on the same layer or above:\n${faults}")
endif()
