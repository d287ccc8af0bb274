# The game started where there is no display: one line on standard error that
# says so, nothing on standard output, exit code 1. WAYLAND_DISPLAY alone
# counts as a display: the game tries it, and when its socket is not there
# says that it cannot open it rather than that there is none.
# Run as: cmake -DGAME=<quorvel> -P StartWithoutDisplay.cmake

include(${CMAKE_CURRENT_LIST_DIR}/../support/EmptyRuntimeDir.cmake)

# name | the display variables, comma-separated | the line expected on stderr (a regex)
set(cases
  "neither|--unset=DISPLAY,--unset=WAYLAND_DISPLAY|^quorvel: no display to show the game on \\(DISPLAY and WAYLAND_DISPLAY are not set\\)\n$"
  "wayland only|--unset=DISPLAY,WAYLAND_DISPLAY=quorvel-nowhere-0|^quorvel: cannot open display \\(WAYLAND_DISPLAY=quorvel-nowhere-0\\)\n$")
set(failures "")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 variables)
  list(GET fields 2 expected)
  string(REPLACE "," ";" variables "${variables}")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=QT_QPA_PLATFORM XDG_RUNTIME_DIR=${runtime} ${variables}
            ${GAME}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
  if(NOT rc EQUAL 1)
    string(APPEND failures "${name}: exit code ${rc}, expected 1; stderr: ${err}\n")
  endif()
  if(NOT out STREQUAL "")
    string(APPEND failures "${name}: standard output is not empty: ${out}\n")
  endif()
  string(REGEX MATCHALL "\n" newlines "${err}")
  list(LENGTH newlines lines)
  if(NOT lines EQUAL 1 OR NOT err MATCHES "${expected}")
    string(APPEND failures "${name}: expected one line matching '${expected}' on stderr, got: ${err}\n")
  endif()
endforeach()
file(REMOVE_RECURSE ${runtime})
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
