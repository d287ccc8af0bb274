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

# --help and -h: the usage with every option on stdout, nothing on stderr,
# exit 0. --version: the name and the version.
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
  foreach(option "--cards CARDS" "-h, --help" "--version")
    string(FIND "${output}" "\n  ${option} " at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${help} does not list ${option}:\n${output}")
    endif()
  endforeach()
endforeach()
execute_process(COMMAND "${TOOL}" --version
  OUTPUT_VARIABLE output ERROR_VARIABLE error RESULT_VARIABLE status TIMEOUT 30)
if(NOT status EQUAL 0 OR NOT output MATCHES "^quorvel-eval [0-9]+\\.[0-9]+\n$" OR NOT error STREQUAL "")
  message(FATAL_ERROR "--version: exit ${status}, output '${output}', error '${error}'")
endif()

# Anything else that is not "--cards CARDS": one line on stderr that names the
# argument, nothing on stdout, exit 2, and standard input left unread (its
# "1+1" would print "2"). A long argument is cut, control bytes are escaped.
# (No "[" in the table: CMake's lists would take it for a bracket.)
string(ASCII 27 escape)
string(ASCII 9 tab)
string(REPEAT "y" 100 long)
string(REPEAT "y" 38 long_shown)
set(unknown_args
  "--bogus" "unknown option '--bogus'"
  "x" "unexpected argument 'x'"
  "--cards" "--cards needs four cards"
  "--help|extra" "--help takes no other arguments, got 'extra'"
  "-h|-h" "-h takes no other arguments, got '-h'"
  "--version|1" "--version takes no other arguments, got '1'"
  "--cards|1,2,3,4|extra" "unexpected argument 'extra'"
  "--CARDS|1,2,3,4" "unknown option '--CARDS'"
  "1,2,3,4" "unexpected argument '1,2,3,4'"
  "--${long}" "unknown option '--${long_shown}'..."
  "--${escape}${tab}x" "unknown option '--\\x1b\\x09x'"
  "--it's" "unknown option '--it\\'s'")
list(LENGTH unknown_args count)
math(EXPR last "${count} - 1")
foreach(i RANGE 0 ${last} 2)
  math(EXPR j "${i} + 1")
  list(GET unknown_args ${i} args)
  list(GET unknown_args ${j} says)
  string(REPLACE "|" ";" arg_list "${args}")
  execute_process(
    COMMAND "${TOOL}" ${arg_list}
    INPUT_FILE "${WORK_DIR}/cli-args-input.txt"
    OUTPUT_VARIABLE output ERROR_VARIABLE error RESULT_VARIABLE status
    TIMEOUT 30)
  string(FIND "${error}" "quorvel-eval: ${says}" at)
  string(REGEX MATCHALL "\n" newlines "${error}")
  list(LENGTH newlines lines)
  if(NOT status EQUAL 2 OR NOT output STREQUAL "" OR NOT at EQUAL 0 OR NOT lines EQUAL 1
     OR NOT error MATCHES "\\(see quorvel-eval --help\\)\n$")
    message(FATAL_ERROR "'${args}': exit ${status}, output '${output}', error '${error}'")
  endif()
endforeach()
