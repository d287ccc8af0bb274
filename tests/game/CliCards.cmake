# quorvel-eval --cards: the game's verdict for each line, and its refusal of
# a bad deal, which names the value. Run as: cmake -DTOOL=<quorvel-eval> -DWORK_DIR=<dir> -P CliCards.cmake
function(run_tool cards input expected)
  file(WRITE "${WORK_DIR}/cards-input.txt" "${input}")
  execute_process(COMMAND "${TOOL}" --cards ${cards}
    INPUT_FILE "${WORK_DIR}/cards-input.txt"
    OUTPUT_VARIABLE output RESULT_VARIABLE status TIMEOUT 30)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "--cards ${cards} exited with ${status}")
  endif()
  if(NOT output STREQUAL expected)
    message(FATAL_ERROR "--cards ${cards}: output differs.\nExpected:\n${expected}\nGot:\n${output}")
  endif()
endfunction()

run_tool(1,2,3,4
  "1*2*3*4\n\n1+2+3+4\n1+2+3+5\n24\n1+2+3+4+14\n4-3-2-1\n1*2*3*4\r\n(1+2)*(3+4)"
  "success\nempty\nwrong 10\nnot-dealt\ninput-error\nsuccess\ninput-error\ninput-error\nwrong 21\n")
# J counts as 1 on every line, not only after the first check.
run_tool(11,5,5,1 "5*5-1*1\n5*5-11*1\n5*5-1*1\n" "success\nnot-dealt\nsuccess\n")
run_tool(3,3,8,8 "8/(3-8/3)\n(3+8)/3*8\n" "wrong 8\nsuccess\n")
# Cards as quorvel-solve takes them: A, J, Q, K in either case, leading zeros.
set(letters_input "2*3*2*2\n13+2+3+6\n1+2+3+1\n")
set(letters_expected "success\nnot-dealt\nwrong 7\n")
run_tool(A,2,3,K "${letters_input}" "${letters_expected}")
run_tool(a,02,3,k "${letters_input}" "${letters_expected}")
run_tool(1,2,3,13 "${letters_input}" "${letters_expected}")

foreach(bad "1,2,3" "1,2,3,4,5" "0,2,3,4" "1,2,3,14" "1,2,x,4" "1,2,3,4," "1,,3,4" ""
    "1,2,3,AA" "1,2,3,-4" "1,2,3,+4")
  execute_process(COMMAND "${TOOL}" --cards "${bad}"
    INPUT_FILE "${WORK_DIR}/cards-input.txt"
    OUTPUT_VARIABLE output ERROR_VARIABLE error RESULT_VARIABLE status TIMEOUT 30)
  string(FIND "${error}" "bad --cards value '${bad}': " names)
  if(NOT status EQUAL 2 OR NOT output STREQUAL "" OR NOT error MATCHES "four values from 1 to 13"
     OR names EQUAL -1)
    message(FATAL_ERROR "--cards '${bad}' gave status ${status}, output '${output}', error '${error}'")
  endif()
endforeach()
