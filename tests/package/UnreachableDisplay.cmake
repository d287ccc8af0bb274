# The game told to show itself on a display that no server holds: one line on
# standard error that names the display, nothing on standard output, exit
# code 1 (Qt alone would abort with a screenful of plugin names).
# Run as: cmake -DGAME=<quorvel> -P UnreachableDisplay.cmake

# An X display number that no server on this machine uses.
set(number 90)
while(EXISTS /tmp/.X11-unix/X${number} OR EXISTS /tmp/.X${number}-lock)
  math(EXPR number "${number} + 1")
endwhile()
include(${CMAKE_CURRENT_LIST_DIR}/../support/EmptyRuntimeDir.cmake)

set(cases
  "x11|--unset=WAYLAND_DISPLAY|DISPLAY=:${number}|DISPLAY=:${number}"
  "wayland|--unset=DISPLAY|WAYLAND_DISPLAY=quorvel-nowhere-0|WAYLAND_DISPLAY=quorvel-nowhere-0"
  "both|WAYLAND_DISPLAY=quorvel-nowhere-0|DISPLAY=:${number}|WAYLAND_DISPLAY=quorvel-nowhere-0, DISPLAY=:${number}")
set(failures "")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 first)
  list(GET fields 2 second)
  list(GET fields 3 named)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=QT_QPA_PLATFORM XDG_RUNTIME_DIR=${runtime}
            ${first} ${second} ${GAME}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
  if(NOT rc EQUAL 1 OR NOT out STREQUAL ""
     OR NOT err STREQUAL "quorvel: cannot open display (${named})\n")
    string(APPEND failures "${name}: exit code ${rc}, stdout '${out}', stderr '${err}'\n")
  endif()
endforeach()
file(REMOVE_RECURSE ${runtime})
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
