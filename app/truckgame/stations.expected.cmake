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
