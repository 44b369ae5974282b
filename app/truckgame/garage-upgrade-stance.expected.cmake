# The garage from the main menu on the starter truck (CM 30,000, 20 diamonds): the upgrade screen's rows with
# the next levels' prices in thousands and the fuel tank kept for the pro pack; the engine row's level 1 (CM
# 5,000); the pro pack's CM 50,000 and 100 diamonds; the stance page's sliders at a camber of 0.2 and a height
# of 0.5, saved as a ride height of 0.16 and a camber of 3 for CM 2,000; then the company garage with its one
# truck, selected and shown, and the main menu again after its change-location button; last the stance command
# moves the same sliders to a ride height of 0.28 and a camber of 6, for CM 2,000 more.
set(expected
    "> press Upgrade\n> wait-screen MyTrucksUpgrade\nUpgrade engine: level 0, 5K\nUpgrade turbo: level 0, 4K\n"
    "Upgrade fueltank: level 0, 3K, pro pack only\nScreen: MyTrucksUpgrade"
    "> press engineUpButton\nWaiting overlay shown (full)"
    "Balances: cash 25,000, diamonds 20, truck coins 0\nTruck truck_daf_xf_018: engine 1,"
    "Upgrade engine: level 1, 15K"
    "> press Back"
    "Screen: MainMenu"
    "Receipt validated: zanvo_pro_pack"
    "> press TuningStance"
    "Customize: tuning stance\nStance: camber % 0, height % 0"
    "> set-slider Camber 0.2\nStance: camber % 20, height % 0"
    "> set-slider Height 0.5\nStance: camber % 20, height % 50"
    "> press Confirm\nWaiting overlay shown (full)"
    "Balances: cash 73,000, diamonds 120, truck coins 0\nTruck truck_daf_xf_018: engine 1, turbo 0, tire 0, gearbox 0, suspension 0, fuel tank 0, stance 0.16 / 3"
    "Screen: MainMenu"
    "> press Company\n"
    "Company garage: shown truck_daf_xf_018 (1 of 1), selected truck_daf_xf_018, arrows off/off"
    "Screen: MyTrucks"
    "> press ChangeLocation\n"
    "Screen: MainMenu"
    "> set-stance 0.28 6\n"
    "Stance: camber % 40, height % 100"
    "Balances: cash 71,000, diamonds 120, truck coins 0\nTruck truck_daf_xf_018: engine 1, turbo 0, tire 0, gearbox 0, suspension 0, fuel tank 0, stance 0.28 / 6"
    "Screen: MainMenu")
set(unexpected "Stopped:" "Error dialog")
