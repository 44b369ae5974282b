# The garage calls: the pro pack bought from the store adds its cash and diamonds; the horn, whose category asks
# for the pack, is bought through the hub's cart with cash and fitted; then the engine at level 1 after its
# upgrade; before it, the day's daily-login cash added, claimed on its screen, which ends the tutorial. The
# shipped seed: the starter truck with CM 30,000 and 20
# diamonds; the pack grants CM 50,000 and 100 diamonds; horn_001 costs CM 2,000, the first engine level CM 5,000,
# and day 1 of the daily login pays CM 12,500. Each call is covered by the waiting overlay until its answer; the
# engine goes through the upgrade screen, opened from the main menu and left again.
set(expected
    "> buy-pro-pack\nWaiting overlay shown (full)"
    "Receipt validated: zanvo_pro_pack"
    "> buy-part horn_001\nCustomize: base view\nBalances shown: cash 80,000, diamonds 120"
    "Customize: horn"
    "Cart: Air Horn, 2,000\nCart totals: cash 2000, diamonds 0\nWaiting overlay shown (full)\n"
    "Balances: cash 78,000, diamonds 120, truck coins 0\nFitted: "
    "horn horn_001"
    "Screen: MainMenu"
    "> claim-daily-login
Profile state: Done
Screen: DailyLogin"
    "Waiting overlay shown (full)"
    "Waiting overlay closed
Balances: cash 90,500,"
    "Daily login congratulations: Day 1, 12500 Cash"
    "Screen: MainMenu"
    "> upgrade engine
Upgrade engine: level 0, 5K"
    "Screen: MyTrucksUpgrade
Waiting overlay shown (full)
Balances: cash 85,500,"
    "Truck truck_daf_xf_018: engine 1,"
    "Upgrade engine: level 1, 15K"
    "Waiting overlay closed"
    "Screen: MainMenu")
# The new player stays below every achievement's threshold after the upgrade, the horn and the daily prize.
set(unexpected "Achievement reached")
