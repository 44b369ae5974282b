# A new account has claimed nothing: week 1 shows day 1 to claim. The claim pays the seed's day 1, CM 12,500,
# marks it claimed and congratulates; reopened the same UTC day, nothing is left to claim. The VIP page starts
# at level 0 with an empty bar towards VIP 1 (DM 100, ten segments of DM 10); its arrows page through the
# levels' prizes; two segments take the player's 20 diamonds and the bar reads 0.2.
set(expected
    "Screen: DailyLogin"
    "Daily login week 1: Day 1 12,500 Cash [claim], Day 2 5,000 Cash,"
    "> press Claim\nWaiting overlay shown (full)"
    "Daily login week 1: Day 1 12,500 Cash [claimed], Day 2 5,000 Cash,"
    "Balances: cash 42,500, diamonds 20, truck coins 0"
    "Daily login congratulations: Day 1, 12500 Cash"
    "> back\nScreen: MainMenu"
    "> press DailyLogin\nDaily login week 1: Day 1 12,500 Cash [claimed], Day 2 5,000 Cash, Day 3 50 Truck Coins, Day 4 5,000 Cash, Day 5 20,000 Cash, Day 6 5,000 Cash, Day 7 10 Diamonds\n"
    "> back\nScreen: MainMenu"
    "Screen: Vip\nVIP level 0: bar 0, 0 /100, FILL 100 diamond, become VIP 1\nVIP page 0: no prizes"
    "VIP page 1: VIP 1 BONUS, 50000 Cash (locked)"
    "VIP page 2: VIP 2 BONUS, 50000 Cash (locked)"
    "VIP fill: bar 0, 0 diamonds"
    "VIP fill: bar 0.2, 20 diamonds"
    "> press Fill\nWaiting overlay shown (full)"
    "Balances: cash 42,500, diamonds 0, truck coins 0"
    "VIP level 0: bar 0.2, 20 /100, FILL 80 diamond, become VIP 1"
    "> press Back"
    "Screen: MainMenu")
# The fill is answered without an error.
set(unexpected "Error dialog")
