# The main menu after the first road: the top bar with the new player's name, level, experience and starting
# balances, then the card of each catalogue truck the right arrow brings, neither of them owned yet; the empty
# mail of a new account and back to the main menu; the follow-us page with the seed's two accounts, neither
# followed yet.
set(expected
    "Top bar: Alex, level 1, 0 XP, cash 30,000, diamonds 20"
    "Screen: MainMenu"
    "> press RightArrow\nTruck card: truck_hyundai_trago_003, 25,000, locked"
    "> press RightArrow\nTruck card: truck_hyundai_pavise_004, 40,000, locked"
    "> press Mail\n> wait-screen Mail\nScreen: Mail\nMail list: empty"
    "> back\nScreen: MainMenu"
    "> press FollowUs\n> wait 1\nFollow us: Instagram +10 DM\nFollow us: Twitter +10 DM\n> back")
