# Out of the truck on a free drive: the walker stands beside it, takes the cash beside the road once, buys a
# pistol in the gun shop off the road and boards again by the driver's door, back on the driving screen.
set(expected
    "Event: ExitedTruck"
    "On foot"
    "Balances: cash 30,000"
    "Cash counter: +50"
    "Gun shop: Pistol, 5000, BUY"
    "Gun shop closed"
    "Event: EnteredTruck"
    "In the truck"
    "Balances: cash 25,050"
    "Screen: GamePlay")

if(DEFINED output)
  string(REGEX MATCHALL "Cash counter: \\+50" pickups "${output}")
  list(LENGTH pickups pickup_count)
  if(NOT pickup_count EQUAL 1)
    message(FATAL_ERROR "the walker's cash was added ${pickup_count} times")
  endif()
endif()
