# Two watch-to-earn ads: the shipped seed pays CM 5,000 for the first and DM 5 for the second, on top of the
# starter balances of CM 30,000 and DM 20, and the ladder then offers its third placement.
set(expected
    "> watch-ad watch_earn_0_android\nBalances: cash 35,000, diamonds 20,"
    "Watch to earn: next index 1"
    "> watch-ad watch_earn_1_android\nBalances: cash 35,000, diamonds 25,"
    "Watch to earn: next index 2")
# The new player stays below every achievement's threshold after the watch-to-earn rewards.
set(unexpected "Achievement reached")
