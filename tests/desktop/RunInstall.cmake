# Installs the build into a fresh prefix as the README does (stripped) and checks what a desktop
# needs to offer the game: the executable without debug information, a valid desktop entry
# (desktop-file-validate, where installed) and the icon in every size of the hicolor theme. With
# PAINT_AGAIN, the icons painted there are removed first and only the game is built again, as
# scripts/play builds it, so that build must paint them.
#   cmake -DBUILD_DIR=build [-DPAINT_AGAIN=build/icons/hicolor] -DPREFIX=dir -P this
cmake_minimum_required(VERSION 3.25)
if(PAINT_AGAIN)
  file(REMOVE_RECURSE ${PAINT_AGAIN})
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target fightgame
    OUTPUT_QUIET RESULT_VARIABLE result ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "building the game alone failed:\n${errors}")
  endif()
endif()
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX} --strip
  OUTPUT_QUIET RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${errors}")
endif()

set(entry ${PREFIX}/share/applications/fightgame.desktop)
set(expected ${PREFIX}/bin/fightgame ${entry})
foreach(size 16 24 32 48 64 128 256)
  list(APPEND expected ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/fightgame.png)
endforeach()
foreach(file IN LISTS expected)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "the install holds no ${file}")
  endif()
endforeach()

# The build keeps its debug information for the tests; the installed executable has none.
find_program(READELF readelf REQUIRED)
execute_process(COMMAND ${READELF} --section-headers --wide ${PREFIX}/bin/fightgame
  OUTPUT_VARIABLE sections RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT sections MATCHES "\\.text")
  message(FATAL_ERROR "readelf cannot read the installed fightgame: ${result}")
endif()
if(sections MATCHES "\\.debug_[a-z]+")
  message(FATAL_ERROR "the installed fightgame holds debug information (${CMAKE_MATCH_0})")
endif()

execute_process(COMMAND ${PREFIX}/bin/fightgame --version OUTPUT_VARIABLE version
  RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT "${version}" MATCHES "^fightgame [0-9]")
  message(FATAL_ERROR "the installed fightgame does not run: ${result} ${version}")
endif()

# The entry starts the installed executable by name and shows the installed icon.
file(STRINGS ${entry} lines)
foreach(wanted "Type=Application" "Exec=fightgame" "Icon=fightgame" "Name=Fightgame")
  if(NOT wanted IN_LIST lines)
    message(FATAL_ERROR "${entry} lacks ${wanted}")
  endif()
endforeach()
find_program(VALIDATE desktop-file-validate)
if(VALIDATE)
  execute_process(COMMAND ${VALIDATE} ${entry} OUTPUT_VARIABLE said ERROR_VARIABLE said
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0 OR NOT said STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate ${entry}:\n${said}")
  endif()
else()
  message(STATUS "desktop-file-validate is not installed; the entry's keys were checked alone")
endif()
