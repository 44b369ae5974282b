# The main menu after the first road: the top bar with the new player's name, level, experience and starting
# balances, then the card of each catalogue truck the right arrow brings, neither of them owned yet; the empty
# mail of a new account and back to the main menu; the follow-us page with the seed's two accounts, neither
# followed yet. Then the profile page from the top bar: the company card, the company-worth board and the
# experience board, each with the player's own row marked, and back to the main menu. Then the
# settings open on the general tab, and back stores the general settings with miles per hour.
set(expected
    "Top bar: Alex, level 1, 0 XP, cash 30,000, diamonds 20"
    "Screen: MainMenu"
    "> press RightArrow\nTruck card: truck_hyundai_trago_003, 25,000, locked"
    "> press RightArrow\nTruck card: truck_hyundai_pavise_004, 40,000, locked"
    "> press Mail\n> wait-screen Mail\nScreen: Mail\nMail list: empty"
    "> back\nScreen: MainMenu"
    "> press FollowUs\n> wait 1\nFollow us: Instagram +10 DM\nFollow us: Twitter +10 DM\n> back"
    "> press Profile\n> wait-screen ProfileRoot\nScreen: ProfileRoot\nProfile card: Alex, level 1 (badge 0), 0 / 500, achievements 0/10, 0 KM, trucks 1/23"
    "> press LeaderboardTab\nLeaderboard selfworth: 1 Alex $390,000 [you]"
    "> press ExperienceList\nLeaderboard experience: 1 Alex 0 Exp [you]"
    "> press Back\nScreen: MainMenu"
    "> press Settings\nSettings tab: General\nScreen: Settings"
    "> choose MPH"
    "> press Back"
    "General settings saved: SpeedUnit MPH, GearShifting Auto, CameraSensitivity 1"
    "Screen: MainMenu")
