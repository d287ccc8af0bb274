cmake_minimum_required(VERSION 3.25)
# Runs the picture generator into an empty directory and compares what it
# wrote with the committed files under res/, byte for byte, both ways: no
# file differs, none is missing, none is left over.
#   cmake -DGENERATOR=<quorvel-cardgen> -DRES_DIR=<repo>/res -DOUT_DIR=<scratch> -P CompareGenerated.cmake
file(REMOVE_RECURSE "${OUT_DIR}")
execute_process(COMMAND "${GENERATOR}" "${OUT_DIR}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "quorvel-cardgen failed: ${status}")
endif()

file(GLOB_RECURSE generated RELATIVE "${OUT_DIR}" "${OUT_DIR}/*")
list(LENGTH generated count)
if(NOT count EQUAL 19)
  message(FATAL_ERROR "expected 19 files (14 cards, 2 icons, 3 PNGs), got ${count}: ${generated}")
endif()

set(problems "")
foreach(name IN LISTS generated)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUT_DIR}/${name}" "${RES_DIR}/${name}"
                  RESULT_VARIABLE differs)
  if(differs)
    string(APPEND problems "  differs or missing from res/: ${name}\n")
  endif()
endforeach()

file(GLOB_RECURSE committed RELATIVE "${RES_DIR}"
  "${RES_DIR}/cards/*" "${RES_DIR}/icons/*" "${RES_DIR}/about/*")
foreach(name IN LISTS committed)
  if(NOT name IN_LIST generated)
    string(APPEND problems "  in res/ but not written by the generator: ${name}\n")
  endif()
endforeach()

if(problems)
  message(FATAL_ERROR "committed pictures are not what quorvel-cardgen draws:\n${problems}"
                      "Run quorvel-cardgen <repo>/res and commit the result.")
endif()
message(STATUS "all ${count} pictures match")
