# A free drive end to end: truckgame on a fresh data folder plays the new player's first road, then, as the
# next start, the free-drive script. The second run must show each switch in order: the quit question opened
# and closed on the main menu, the drive button's game scene with its world-ready signal before its completion,
# the four driving cameras the HUD's camera button goes round, the pause screen opened, its settings page with
# the tilt sensitivity moved and saved on resume, then the
# menu's on the way back, up to its main menu; what the player hears: the menu music, the game music, the
# first radio song and the one the next-song press starts; the headlights and the hazard lights switched on
# and off; and the drive: the truck in the game
# scene, its speed rising under the gas and within the truck's top speed, the diamond and the speed camera it
# meets on the road (the speed camera captures it and holds the game until its continue button), the two
# cash pickups counted up on one counter and banked as one sum, the game clock moving, the brake bringing it to
# a stop, the full map opened and left, and the truck gone once the menu is back.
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
             "> press Settings" "Pause page: Base" "> set-slider TiltSensitivity 2.5" "Pause page: Settings"
             "> press Back" "> press Resume"
             "Pause page: Base" "Pause settings saved: TiltSensitivity 2.5, ButtonSize 1"
             "Screen: GamePlay" "> radio play" "Radio: Highway FM - Open Road" "> radio next"
             "Radio: Highway FM - Diesel Heart" "> lights" "Lights: headlights dipped, rear tail, signal off, wipers off"
             "> signal hazard" "Lights: headlights dipped, rear tail, signal hazard, wipers off" "> signal hazard"
             "Lights: headlights dipped, rear tail, signal off, wipers off" "> gas" "Screen: SpeedCaptured"
             "> press ContinueSpeedCaptured" "Screen: GamePlay" "> press Map" "Map: MiniMapOrthographic"
             "Screen: MapPanelCanvas" "> press Continue" "Map: MiniMapGamePlay" "Screen: GamePlay"
             "> back-to-menu" "Screen: Pause"
             "Pause page: Base" "Loading the Menu scene" "Pause settings saved: TiltSensitivity 2.5, ButtonSize 1" "World ready"
             "Screen: MainMenu")
  string(FIND "${rest}" "\n${line}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the free drive did not show \"${line}\" where it should")
  endif()
  string(LENGTH "${line}" length)
  math(EXPR after "${at} + ${length} + 1")
  string(SUBSTRING "${rest}" ${after} -1 rest)
endforeach()

# Each pattern must match after the match of the one before it.
function(expect_in_order)
  set(rest "${output}")
  foreach(pattern ${ARGN})
    string(REGEX MATCH "${pattern}" found "${rest}")
    if(NOT found)
      message(FATAL_ERROR "the free drive did not show \"${pattern}\" where it should")
    endif()
    string(FIND "${rest}" "${found}" at)
    string(LENGTH "${found}" length)
    math(EXPR after "${at} + ${length}")
    string(SUBSTRING "${rest}" ${after} -1 rest)
  endforeach()
endfunction()

# The drive's readouts between the pedals.
expect_in_order("Loading the Game scene\n" "Truck shown: [a-z0-9_]+\n" "Drive: 0 KMH, gear [0-9R]+, engine on, clock [0-9][0-9]:[0-9][0-9]\n"
                "> gas\n" "Diamond collected\n" "Speed camera: captured at [0-9]+ KMH, reward 500\n" "Drive: [1-9][0-9]* KMH" "> brake\n" "Drive: 0 KMH" "> back-to-menu\n" "Drive truck gone\n"
                "Menu scene loaded\n")

# The two cash pickups count up on one counter, and the one sum sent 4 s after the second reaches the balance.
expect_in_order("Cash counter: \\+50\n" "Cash counter: \\+100\n" "Cash balance: [0-9,]+\n" "> back-to-menu\n")
string(REGEX MATCHALL "\nCash counter: [^\n]*" counters "${output}")
list(LENGTH counters counter_count)
if(NOT counter_count EQUAL 2)
  message(FATAL_ERROR "the cash counter showed ${counter_count} totals, not the two pickups'")
endif()

# While the gas is held the speed stays within the truck's top speed (110 km/h), and the clock moves.
string(FIND "${output}" "> gas\n" gas_at)
string(FIND "${output}" "> release-gas\n" release_at)
math(EXPR held "${release_at} - ${gas_at}")
string(SUBSTRING "${output}" ${gas_at} ${held} held_part)
string(REGEX MATCHALL "Drive: [0-9]+ KMH" speeds "${held_part}")
foreach(speed IN LISTS speeds)
  string(REGEX REPLACE "Drive: ([0-9]+) KMH" "\\1" kmh "${speed}")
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

# The full map opened from the minimap holds the truck; after its continue button the truck drives again.
# Lines of other kinds (a lightning strike, say) may come in between.
string(REGEX MATCH "> press Map\nTruck held\n.*> press Continue\nTruck released\n.*> gas\n(Drive: 0 KMH[^\n]*\n|[^D][^\n]*\n)*Drive: [1-9][0-9]* KMH"
       found "${output}")
if(NOT found)
  message(FATAL_ERROR "the truck did not drive on after the full map's continue button")
endif()

# The minimap frame: no distance in a free drive, the weather icon of the drive, and the engine temperature
# climbing from cold while the engine runs, up to its running half.
string(REGEX MATCHALL "Minimap: [^\n]*" frames "${output}")
list(LENGTH frames frame_count)
if(frame_count LESS 2)
  message(FATAL_ERROR "the minimap frame was not shown changing")
endif()
list(GET frames 0 first_frame)
if(NOT first_frame MATCHES "^Minimap: temperature 0.0, weather [A-Za-z]+, distance hidden$")
  message(FATAL_ERROR "the minimap frame did not start cold with the distance hidden: ${first_frame}")
endif()
# Once the game scene has loaded, the minimap shows the Sunny weather every drive starts in.
string(FIND "${output}" "\nGame scene loaded\n" loaded_at)
string(SUBSTRING "${output}" ${loaded_at} -1 after_load)
string(REGEX MATCH "\nMinimap: [^\n]*" loaded_frame "${after_load}")
if(NOT loaded_frame MATCHES "weather WeatherSunny,")
  message(FATAL_ERROR "the minimap did not show the Sunny weather once the game scene had loaded:${loaded_frame}")
endif()
foreach(frame IN LISTS frames)
  if(NOT frame MATCHES "distance hidden$")
    message(FATAL_ERROR "the free drive's minimap frame showed a distance: ${frame}")
  endif()
endforeach()
if(NOT "${output}" MATCHES "Minimap: temperature 0.5, ")
  message(FATAL_ERROR "the minimap's engine temperature did not climb to its running half")
endif()

# The truck's spawn opens the full map for one frame, so it is laid out for the truck, and the map goes back
# to the driving minimap before the drive begins.
string(REGEX MATCH "Loading the Game scene\n.*Map: MiniMapOrthographic\n.*Map: MiniMapGamePlay\n.*> gas\n" found "${output}")
if(NOT found)
  message(FATAL_ERROR "the free drive's spawn did not open the full map and go back to the minimap")
endif()

file(REMOVE_RECURSE "${DATA}")
