# A free drive end to end: truckgame on a fresh data folder plays the new player's first road, then, as the
# next start, the free-drive script. The second run must show each switch in order: the quit question opened
# and closed on the main menu, the drive button's game scene with its world-ready signal before its completion,
# the four driving cameras the HUD's camera button goes round, the pause screen opened and closed, then the
# menu's on the way back, up to its main menu; what the player hears: the menu music, the game music, the
# first radio song and the one the next-song press starts; the headlights and the hazard lights switched on
# and off; and the drive: the truck in the game
# scene, its speed rising under the gas and within the truck's top speed, the diamond and the speed camera it
# meets on the road (which captures it and holds the game until its continue button), the game clock moving, the brake bringing it to a stop, and the truck gone once the menu
# is back.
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
             "> press Camera" "Camera: TPS" "> press Pause" "Screen: Pause"
             "> press Resume" "Screen: GamePlay" "> radio play" "Radio: Highway FM - Open Road" "> radio next"
             "Radio: Highway FM - Diesel Heart" "> lights" "Lights: headlights dipped, rear tail, signal off, wipers off"
             "> signal hazard" "Lights: headlights dipped, rear tail, signal hazard, wipers off" "> signal hazard"
             "Lights: headlights dipped, rear tail, signal off, wipers off" "> gas" "Screen: SpeedCaptured"
             "> press ContinueSpeedCaptured" "Screen: GamePlay" "> back-to-menu" "Loading the Menu scene" "World ready"
             "Screen: MainMenu")
  string(FIND "${rest}" "\n${line}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the free drive did not show \"${line}\" where it should")
  endif()
  string(LENGTH "${line}" length)
  math(EXPR after "${at} + ${length} + 1")
  string(SUBSTRING "${rest}" ${after} -1 rest)
endforeach()

# The drive's readouts between the pedals, each as a pattern that must follow the one before it.
set(rest "${output}")
foreach(pattern "Loading the Game scene\n" "Truck shown: [a-z0-9_]+\n" "Drive: 0 km/h, gear [0-9R]+, engine on, clock [0-9][0-9]:[0-9][0-9]\n"
                "> gas\n" "Diamond collected\n" "Speed camera: captured at [0-9]+ KMH, reward 500\n" "Drive: [1-9][0-9]* km/h" "> brake\n" "Drive: 0 km/h" "> back-to-menu\n" "Drive truck gone\n"
                "Menu scene loaded\n")
  string(REGEX MATCH "${pattern}" found "${rest}")
  if(NOT found)
    message(FATAL_ERROR "the free drive did not show \"${pattern}\" where it should")
  endif()
  string(FIND "${rest}" "${found}" at)
  string(LENGTH "${found}" length)
  math(EXPR after "${at} + ${length}")
  string(SUBSTRING "${rest}" ${after} -1 rest)
endforeach()

# While the gas is held the speed stays within the truck's top speed (110 km/h), and the clock moves.
string(FIND "${output}" "> gas\n" gas_at)
string(FIND "${output}" "> release-gas\n" release_at)
math(EXPR held "${release_at} - ${gas_at}")
string(SUBSTRING "${output}" ${gas_at} ${held} held_part)
string(REGEX MATCHALL "Drive: [0-9]+ km/h" speeds "${held_part}")
foreach(speed IN LISTS speeds)
  string(REGEX REPLACE "Drive: ([0-9]+) km/h" "\\1" kmh "${speed}")
  if(kmh GREATER 110)
    message(FATAL_ERROR "the truck went ${kmh} km/h, above its top speed")
  endif()
endforeach()
string(REGEX MATCHALL "clock [0-9][0-9]:[0-9][0-9]" clocks "${output}")
list(REMOVE_DUPLICATES clocks)
list(LENGTH clocks clock_count)
if(clock_count LESS 2)
  message(FATAL_ERROR "the game clock did not move during the drive")
endif()

# The truck's spawn opens the full map for one frame, so it is laid out for the truck, and the map goes back
# to the driving minimap before the drive begins.
string(REGEX MATCH "Loading the Game scene\n.*Map: MiniMapOrthographic\n.*Map: MiniMapGamePlay\n.*> gas\n" found "${output}")
if(NOT found)
  message(FATAL_ERROR "the free drive's spawn did not open the full map and go back to the minimap")
endif()

file(REMOVE_RECURSE "${DATA}")
