# A road played as a returning player, end to end: truckgame on a fresh data folder, first with the new
# player's script, then with the road's script, which must show the lines the road's expectation file lists,
# in that order.
#   cmake -DGAME=<truckgame> -DFIRST=<first-run script> -DSCRIPT=<road script> -DEXPECT=<expectation file>
#         -DDATA=<folder> -P SecondRunCheck.cmake
# The expectation file sets `expected`, a list of texts the second run must print one after another, and may
# set `unexpected`, texts the second run must not print at all, and `unexpected_after` with
# `unexpected_after_text`, texts it must not print from that text on.
# -DSECOND_FLAGS=<flags> (a list) gives the second run further options of the game, such as --developer.
# -DTHIRD=<script> plays a third run on the same folder after the second; it must show the texts the
# expectation file lists in `expected_after`, in that order.
foreach(var GAME FIRST SCRIPT EXPECT DATA)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "SecondRunCheck.cmake needs -D${var}=...")
  endif()
endforeach()

file(REMOVE_RECURSE "${DATA}")

function(run_game name script)
  execute_process(COMMAND "${GAME}" --fast --data "${DATA}" --seconds 60 --script "${script}" ${ARGN}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 150)
  message(STATUS "${name}:\n${output}")
  if(NOT result EQUAL 0 OR NOT output MATCHES "\nMenu scene loaded\n" OR output MATCHES "\nStopped: ")
    message(FATAL_ERROR "${name} did not play to its end (exit ${result})\n${errors}")
  endif()
  set(output "${output}" PARENT_SCOPE)
endfunction()

run_game("first run" "${FIRST}")
run_game("second run" "${SCRIPT}" ${SECOND_FLAGS})

# Each text must follow the one before it in the run's output.
function(expect_in_order name)
  set(rest "${output}")
  foreach(line IN LISTS ARGN)
    string(FIND "${rest}" "${line}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "the ${name} did not show, after what came before, \"${line}\"")
    endif()
    string(SUBSTRING "${rest}" ${at} -1 rest)
  endforeach()
endfunction()

include("${EXPECT}")
expect_in_order("second run" ${expected})
foreach(line IN LISTS unexpected)
  string(FIND "${output}" "${line}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the second run showed \"${line}\", which it must not")
  endif()
endforeach()

# Texts that must not come after a given one: `unexpected_after` lists them, `unexpected_after_text` names the text
# from whose first showing on they must not show (a drive after a settings change, say).
if(DEFINED unexpected_after_text)
  string(FIND "${output}" "${unexpected_after_text}" from)
  if(from EQUAL -1)
    message(FATAL_ERROR "the second run did not show \"${unexpected_after_text}\"")
  endif()
  string(SUBSTRING "${output}" ${from} -1 rest)
  foreach(line IN LISTS unexpected_after)
    string(FIND "${rest}" "${line}" at)
    if(NOT at EQUAL -1)
      message(FATAL_ERROR "the second run showed \"${line}\" after \"${unexpected_after_text}\", which it must not")
    endif()
  endforeach()
endif()

if(DEFINED THIRD)
  run_game("third run" "${THIRD}")
  expect_in_order("third run" ${expected_after})
endif()

file(REMOVE_RECURSE "${DATA}")
