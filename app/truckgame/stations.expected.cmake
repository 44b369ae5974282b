# The drive through the stations: the truck passes the level-3 garage, whose light goes on and off again
# while only that garage is lit, then the wash holds it, rinses it and lets it go; on into the level-1
# garage, whose doors open as the truck comes and whose light comes on once the truck is inside.
set(expected
    "Game scene loaded"
    "Garage light on: CompanyGarage\n"
    "Garage light off: CompanyGarage\n"
    "Truck held"
    "Washed"
    "Windscreen clean"
    "Truck released"
    "Garage door opens: CompanyGarageLevel1 LeftDoor"
    "Garage door opens: CompanyGarageLevel1 RightDoor"
    "Garage light on: CompanyGarageLevel1"
    "Loading the Menu scene")

# While the wash holds the truck it shows no speed, though the script keeps the gas down.
if(DEFINED output)
  string(FIND "${output}" "\nWashed\n" washed_at)
  string(SUBSTRING "${output}" 0 ${washed_at} before_wash)
  string(FIND "${before_wash}" "\nTruck held\n" held_at REVERSE)
  string(SUBSTRING "${output}" ${held_at} -1 from_hold)
  string(FIND "${from_hold}" "\nTruck released\n" released_at)
  string(SUBSTRING "${from_hold}" 0 ${released_at} held_part)
  string(REGEX MATCHALL "Drive: [0-9]+ KMH" held_speeds "${held_part}")
  if(NOT held_speeds)
    message(FATAL_ERROR "the wash showed no drive line while it held the truck")
  endif()
  foreach(speed IN LISTS held_speeds)
    if(NOT speed STREQUAL "Drive: 0 KMH")
      message(FATAL_ERROR "the truck held in the wash showed \"${speed}\"")
    endif()
  endforeach()
endif()
