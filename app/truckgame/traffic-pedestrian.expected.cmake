# The living city on a drive: the traffic filled once on its ring road, the walking pedestrian on the square
# run over, leaving one cash pickup, and the chase it starts.
set(expected
    "Game scene loaded"
    "Traffic: 18 of 18 vehicles"
    "Speed camera: captured at"
    "Pedestrian down: CashPickup"
    "Police chase: 1 star"
    "Loading the Menu scene")
