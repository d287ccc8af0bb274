# Pipes a fixed input through quorvel-eval and compares its output byte for
# byte. Run as: cmake -DTOOL=<quorvel-eval> -DWORK_DIR=<dir> -P RunCli.cmake
string(REPEAT "1+" 999 chain)
set(input
  "1*2*3*4\n"
  "(1+2+3)*4\n"
  "3-10\n"
  "\n"
  "2+3\r\n"
  " 3+4\n"
  "$A+14\n"
  "2147483647+1\n"
  "${chain}1\n"
  "5/0\n"
  "8/3")
set(expected
  "24\n"
  "24\n"
  "error\n"
  "error\n"
  "error\n"
  "7\n"
  "24\n"
  "error\n"
  "1000\n"
  "error\n"
  "2\n")
string(JOIN "" input ${input})
string(JOIN "" expected ${expected})

file(WRITE "${WORK_DIR}/cli-input.txt" "${input}")
execute_process(
  COMMAND "${TOOL}"
  INPUT_FILE "${WORK_DIR}/cli-input.txt"
  OUTPUT_VARIABLE output
  RESULT_VARIABLE status
  TIMEOUT 30)

if(NOT status EQUAL 0)
  message(FATAL_ERROR "quorvel-eval exited with ${status}")
endif()
if(NOT output STREQUAL expected)
  message(FATAL_ERROR "output differs.\nExpected:\n${expected}\nGot:\n${output}")
endif()

# No input at all: no output, exit 0.
file(WRITE "${WORK_DIR}/cli-empty.txt" "")
execute_process(
  COMMAND "${TOOL}"
  INPUT_FILE "${WORK_DIR}/cli-empty.txt"
  OUTPUT_VARIABLE output
  RESULT_VARIABLE status
  TIMEOUT 30)
if(NOT status EQUAL 0 OR NOT output STREQUAL "")
  message(FATAL_ERROR "empty input: exit ${status}, output '${output}'")
endif()

# --help and -h: the usage on stdout, nothing on stderr, exit 0. Anything
# else that is not "--cards A,B,C,D": the usage on stderr, nothing on stdout,
# exit 2, and standard input left unread (its "1+1" would print "2").
file(WRITE "${WORK_DIR}/cli-args-input.txt" "1+1\n")
foreach(help "--help" "-h")
  execute_process(
    COMMAND "${TOOL}" ${help}
    INPUT_FILE "${WORK_DIR}/cli-args-input.txt"
    OUTPUT_VARIABLE output ERROR_VARIABLE error RESULT_VARIABLE status
    TIMEOUT 30)
  if(NOT status EQUAL 0 OR NOT output MATCHES "^usage: quorvel-eval " OR NOT error STREQUAL "")
    message(FATAL_ERROR "${help}: exit ${status}, output '${output}', error '${error}'")
  endif()
endforeach()

set(unknown_args
  "--bogus"
  "x"
  "--cards"
  "--help|extra"
  "-h|-h"
  "--cards|1,2,3,4|extra"
  "--CARDS|1,2,3,4"
  "1,2,3,4")
foreach(args IN LISTS unknown_args)
  string(REPLACE "|" ";" arg_list "${args}")
  execute_process(
    COMMAND "${TOOL}" ${arg_list}
    INPUT_FILE "${WORK_DIR}/cli-args-input.txt"
    OUTPUT_VARIABLE output ERROR_VARIABLE error RESULT_VARIABLE status
    TIMEOUT 30)
  if(NOT status EQUAL 2 OR NOT output STREQUAL "" OR NOT error MATCHES "^usage: quorvel-eval ")
    message(FATAL_ERROR "'${args}': exit ${status}, output '${output}', error '${error}'")
  endif()
endforeach()
