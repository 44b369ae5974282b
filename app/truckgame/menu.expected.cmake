# The main menu after the first road: the top bar with the new player's name, level, experience and starting
# balances, then the card of each catalogue truck the right arrow brings, neither of them owned yet; then the
# settings open on the general tab, and back stores the general settings with miles per hour.
set(expected
    "Top bar: Alex, level 1, 0 XP, cash 30,000, diamonds 20"
    "Screen: MainMenu"
    "> press RightArrow\nTruck card: truck_hyundai_trago_003, 25,000, locked"
    "> press RightArrow\nTruck card: truck_hyundai_pavise_004, 40,000, locked"
    "> press Settings\nSettings tab: General\nScreen: Settings"
    "> choose MPH"
    "> press Back"
    "General settings saved: SpeedUnit MPH, GearShifting Auto, CameraSensitivity 1"
    "Screen: MainMenu")
