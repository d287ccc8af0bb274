# The game started where Qt cannot write GBK, the expressions' code page (ICU
# opens no converter: NO_ICU is preloaded): one line on standard error that
# says so, nothing on standard output, exit code 1, before any window shows.
# A game that shows its window anyway runs on Qt's offscreen platform until
# the timeout.
# Run as: cmake -DGAME=<quorvel> -DNO_ICU=<libno_icu_converters.so> -P StartWithoutCodePage.cmake

include(${CMAKE_CURRENT_LIST_DIR}/../support/EmptyRuntimeDir.cmake)

execute_process(
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen --unset=WAYLAND_DISPLAY
          XDG_RUNTIME_DIR=${runtime} DISPLAY=quorvel-nowhere:0 LD_PRELOAD=${NO_ICU}
          ASAN_OPTIONS=verify_asan_link_order=0 ${GAME}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 15)
file(REMOVE_RECURSE ${runtime})
set(expected "^quorvel: this Qt cannot write GBK, the code page of the expressions \\(Qt was built without ICU\\)\n$")
set(failures "")
if(NOT rc EQUAL 1)
  string(APPEND failures "exit code ${rc}, expected 1; stderr: ${err}\n")
endif()
if(NOT out STREQUAL "")
  string(APPEND failures "standard output is not empty: ${out}\n")
endif()
if(NOT err MATCHES "${expected}")
  string(APPEND failures "expected one line matching '${expected}' on stderr, got: ${err}\n")
endif()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
