# The game's first road end to end: truckgame on a fresh data folder, first with the new player's script,
# then again with no script. Both runs must reach the menu's main menu; the second signs in by itself and shows neither
# the privacy notice, the age question nor the login or profile-creation screens. Both run at fast pace, so the check plays the
# same frames every time and takes only as long as the machine needs.
#   cmake -DGAME=<truckgame> -DSCRIPT=<script> -DDATA=<folder> [-DEXPECT=<line;line...>] -P RoadCheck.cmake
# EXPECT names further lines the first run must print.
foreach(var GAME SCRIPT DATA)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "RoadCheck.cmake needs -D${var}=...")
  endif()
endforeach()

file(REMOVE_RECURSE "${DATA}")

function(run_game name)
  execute_process(COMMAND "${GAME}" --fast --data "${DATA}" --seconds 60 ${ARGN}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 150)
  message(STATUS "${name}:\n${output}")
  if(NOT result EQUAL 0 OR NOT output MATCHES "\nMenu scene loaded\n" OR NOT output MATCHES "\nScreen: MainMenu\n")
    message(FATAL_ERROR "${name} did not reach the main menu (exit ${result})\n${errors}")
  endif()
  set(output "${output}" PARENT_SCOPE)
endfunction()

run_game("first run" --script "${SCRIPT}")
foreach(line "Screen: PrivacyPolicy" "Screen: Login" "Screen: CreateProfile" "Profile created" ${EXPECT})
  string(FIND "${output}" "${line}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the first run did not show \"${line}\"")
  endif()
endforeach()

run_game("second run")
foreach(line "Screen: PrivacyPolicy" "Screen: AgeLimit" "Age gate:" "Screen: Login" "Screen: CreateProfile")
  string(FIND "${output}" "${line}\n" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the second run showed \"${line}\": it should have signed in by itself")
  endif()
endforeach()

file(REMOVE_RECURSE "${DATA}")
