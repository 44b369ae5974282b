# The sprint race off the first road: the diamond on the way, the race's card with the title content's reward,
# the countdown, the four opponents' arrivals and the standings with every racer once; then a second drive on
# which the diamond collected in the first is gone.
set(expected
    "Property gate: house_cabin_000 not owned, price 150,000"
    "Diamonds left: 1"
    "Diamond collected"
    "Diamonds left: 0"
    "Speed camera: captured at"
    "Street event: SprintRace"
    "Event card: SPRINT RACE, reward 2,000"
    "Countdown: GO!"
    "Opponent arrived: "
    "Opponent arrived: "
    "Opponent arrived: "
    "Opponent arrived: "
    "Race standings: 1. "
    "Loading the Menu scene"
    "Diamonds left: 0"
    "Game scene loaded"
    "Speed camera: captured at"
    "Loading the Menu scene")

# The standings: five rows, each with a race time, every racer and the player named exactly once.
string(REGEX MATCH "Race standings: [^\n]*" standings "${output}")
set(row "[A-Za-z]+ [0-9][0-9]:[0-9][0-9]:[0-9][0-9]")
if(NOT standings MATCHES "^Race standings: 1\\. ${row}, 2\\. ${row}, 3\\. ${row}, 4\\. ${row}, 5\\. ${row}$")
  message(FATAL_ERROR "the standings do not list five racers with their times: \"${standings}\"")
endif()
foreach(racer Mara Dusty Kit Boone Alex)
  string(REGEX MATCHALL " ${racer} " named "${standings}")
  list(LENGTH named times)
  if(NOT times EQUAL 1)
    message(FATAL_ERROR "the standings name ${racer} ${times} times: \"${standings}\"")
  endif()
endforeach()

# The second drive, from its start on, finds no diamond to collect.
string(FIND "${output}" "> free-drive\n" first)
string(SUBSTRING "${output}" ${first} -1 rest)
string(SUBSTRING "${rest}" 1 -1 rest)
string(FIND "${rest}" "> free-drive\n" second)
if(second EQUAL -1)
  message(FATAL_ERROR "the second drive did not start")
endif()
string(SUBSTRING "${rest}" ${second} -1 secondDrive)
foreach(line "Diamond collected" "Diamonds left: 1")
  string(FIND "${secondDrive}" "${line}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the second drive showed \"${line}\": the collected diamond came back")
  endif()
endforeach()
