# The ladder of a new account starts at slot 0. The first slot's ad is watched: the backend pays the seed's
# CM 5,000 on top of the starter CM 30,000, the congratulations name it, and the ladder moves one step with
# its countdown running. The second slot's ad is closed before its end: it was shown, nothing is paid and the
# ladder stays. The back key gives the main menu back.
set(expected
    "Screen: WatchToEarn"
    "Top bar balances: cash 30,000, diamonds 20"
    "Watch to earn: 0 available, 1 locked, 2 locked, 3 locked"
    "> press watch_earn_0_android\nAd shown: rewarded"
    "Top bar balances: cash 35,000, diamonds 20"
    "Watch to earn: 0 collected, 1 available, 2 locked, 3 locked"
    "Watch to earn resets in 00:"
    "Congratulations: 5,000 cash"
    "> press CloseCongratulations"
    "> ad-answer skip\n> press watch_earn_1_android\nAd shown: rewarded\n> wait 2\n> back\nScreen: MainMenu")
