# The menu's free-drive map in a developer build: opened, the Berlin fast-travel label tapped where it lies on
# the map picture, picked, the city pop-up open for Berlin, and the map left by its back button; then the pro
# pack's sign picked on the map, the offer shown over the main menu and closed by the back key.
set(expected
    "> open-map free-drive"
    "Screen: FreeDrive"
    "> tap-map Berlin"
    "Map pick: FreeTravelName Berlin"
    "City pop-up: Berlin"
    "> press Back"
    "Screen: MainMenu"
    "> tap-map ProPack"
    "Map pick: ProPack"
    "Screen: ProPack"
    "> back"
    "Pro pack screen closed"
    "Screen: MainMenu")
