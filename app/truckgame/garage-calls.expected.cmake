# The garage calls: the engine at level 1 after its upgrade, the bought horn fitted with cash lowered by both
# prices, then the day's daily-login cash added. The shipped seed: the starter truck with CM 30,000; the first
# engine level costs CM 5,000, horn_001 CM 2,000, and day 1 of the daily login pays CM 12,500.
# Each call is covered by the waiting overlay until its answer.
set(expected
    "> upgrade engine\nWaiting overlay shown (full)\nWaiting overlay closed\nBalances: cash 25,000,"
    "Truck truck_daf_xf_018: engine 1,"
    "> buy-part horn_001\nWaiting overlay shown (full)\nWaiting overlay closed\nBalances: cash 23,000,"
    "horn horn_001"
    "> claim-daily-login\nWaiting overlay shown (full)\nWaiting overlay closed\nBalances: cash 35,500,")
# The new player stays below every achievement's threshold after the upgrade, the horn and the daily prize.
set(unexpected "Achievement reached")
