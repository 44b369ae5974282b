# The menu's free-drive map in a developer build: opened, the Berlin fast-travel label tapped where it lies on
# the map picture, picked, the city pop-up open for Berlin, and the map left by its back button.
set(expected
    "> open-map free-drive"
    "Screen: FreeDrive"
    "> tap-map Berlin"
    "Map pick: FreeTravelName Berlin"
    "City pop-up: Berlin"
    "> press Back"
    "Screen: MainMenu")
