# The garage calls end to end: truckgame on a fresh data folder, first with the new player's script, then with
# the garage script, which must show its printouts in order: the engine at level 1 after its upgrade, the
# bought horn fitted with cash lowered by both prices, then the day's daily-login cash added.
#   cmake -DGAME=<truckgame> -DFIRST=<first-run script> -DSCRIPT=<garage script> -DDATA=<folder> -P GarageCheck.cmake
foreach(var GAME FIRST SCRIPT DATA)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "GarageCheck.cmake needs -D${var}=...")
  endif()
endforeach()

file(REMOVE_RECURSE "${DATA}")

function(run_game name script)
  execute_process(COMMAND "${GAME}" --fast --data "${DATA}" --seconds 60 --script "${script}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 150)
  message(STATUS "${name}:\n${output}")
  if(NOT result EQUAL 0 OR NOT output MATCHES "\nMenu scene loaded\n" OR output MATCHES "\nStopped: ")
    message(FATAL_ERROR "${name} did not play to its end (exit ${result})\n${errors}")
  endif()
  set(output "${output}" PARENT_SCOPE)
endfunction()

run_game("first run" "${FIRST}")
run_game("garage run" "${SCRIPT}")

# The shipped seed: the starter truck with CM 30,000; the first engine level costs CM 5,000, horn_001 CM 2,000,
# and day 1 of the daily login pays CM 12,500. Each call is covered by the waiting overlay until its answer.
set(expected
    "> upgrade engine\nWaiting overlay shown (full)\nWaiting overlay closed\nBalances: cash 25,000,"
    "Truck truck_daf_xf_018: engine 1,"
    "> buy-part horn_001\nWaiting overlay shown (full)\nWaiting overlay closed\nBalances: cash 23,000,"
    "horn horn_001"
    "> claim-daily-login\nWaiting overlay shown (full)\nWaiting overlay closed\nBalances: cash 35,500,")
set(rest "${output}")
foreach(line IN LISTS expected)
  string(FIND "${rest}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the garage run did not show, after what came before, \"${line}\"")
  endif()
  string(SUBSTRING "${rest}" ${at} -1 rest)
endforeach()

file(REMOVE_RECURSE "${DATA}")
