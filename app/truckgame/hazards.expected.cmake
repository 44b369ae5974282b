# The drive into the storm: the game scene, the first bolt from the spawner beside the road, and back to the menu.
set(expected
    "Game scene loaded"
    "Lightning strike"
    "Loading the Menu scene")
