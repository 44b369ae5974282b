# The hitchhikers' road: the roadside pop-up's offer seats its person, then a walking hitchhiker picked up by
# the track walks to the door, climbs in, rides and climbs out when dropped off.
set(expected
    "Game scene loaded"
    "Hitchhiker offer"
    "Passenger seated"
    "Hitchhiker: walk"
    "Hitchhiker: enterCar"
    "Hitchhiker: sitCar"
    "Hitchhiker: inCar"
    "Hitchhiker: exitCar"
    "Hitchhiker: idle"
    "Loading the Menu scene")
