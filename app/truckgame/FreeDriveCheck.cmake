# A free drive end to end: truckgame on a fresh data folder plays the new player's first road, then, as the
# next start, the free-drive script. The second run must show each switch in order: the quit question opened
# and closed on the main menu, the drive button's game scene with its world-ready signal before its completion,
# the four driving cameras the HUD's camera button goes round, then the menu's on the way back, up to its main
# menu; and what the player hears: the menu music, the game music, the first radio song and the one the
# next-song press starts.
#   cmake -DGAME=<truckgame> -DFIRST_SCRIPT=<script> -DSCRIPT=<script> -DDATA=<folder> -P FreeDriveCheck.cmake
foreach(var GAME FIRST_SCRIPT SCRIPT DATA)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "FreeDriveCheck.cmake needs -D${var}=...")
  endif()
endforeach()

file(REMOVE_RECURSE "${DATA}")

function(run_game name script)
  execute_process(COMMAND "${GAME}" --fast --data "${DATA}" --seconds 60 --script "${script}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 150)
  message(STATUS "${name}:\n${output}")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${name} failed (exit ${result})\n${errors}")
  endif()
  set(output "${output}" PARENT_SCOPE)
endfunction()

run_game("first run" "${FIRST_SCRIPT}")
run_game("free drive" "${SCRIPT}")

# Each line must follow the one before it, as a whole line (the script's echo of a wait names the text too).
set(rest "\n${output}")
foreach(line "Menu scene loaded" "Music: PowerfullDrift" "> back" "Screen: QuitGamePopup" "> back" "Screen: MainMenu"
             "> free-drive" "Loading the Game scene" "World ready" "Game scene loaded" "Music: RockMusic"
             "> press Camera" "Camera: Inside" "> press Camera" "Camera: Orbit" "> press Camera" "Camera: Top"
             "> press Camera" "Camera: TPS" "> radio play" "Radio: Highway FM - Open Road" "> radio next"
             "Radio: Highway FM - Diesel Heart" "> back-to-menu" "Loading the Menu scene" "World ready"
             "Screen: MainMenu")
  string(FIND "${rest}" "\n${line}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the free drive did not show \"${line}\" where it should")
  endif()
  string(LENGTH "${line}" length)
  math(EXPR after "${at} + ${length} + 1")
  string(SUBSTRING "${rest}" ${after} -1 rest)
endforeach()

file(REMOVE_RECURSE "${DATA}")
