# The tutorial's truck purchase raised in a developer build: its six steps in order through the showroom, the
# tutorial truck (CM 25,000) bought with the 30,000 a new player keeps after the first road's claim, the
# congratulation once the purchase is done, then the daily-login step's claim of day 1 and the tutorial's end;
# the way back from the daily-login page gives the main menu, where the card shows the truck owned.
set(expected
    "> raise UITutorial.ShowOpenShowroomPanel\nTutorial step: Showroom"
    "> press OpenShowroom\nTutorial step: SelectTruck"
    "Screen: Showroom"
    "> press SelectTruck\nTutorial step: BuyTruck"
    "> press BuyTruck\nTutorial step: BuyTruckConfirm"
    "> press Confirm\nTutorial step: BuyTruckClose"
    "Dialogue: CONGRATULATIONS!"
    "> press Close\nTutorial step: DailyLogin"
    "Balances: cash 5,000, diamonds 20, truck coins 0"
    "> press Claim\nTutorial step: Done"
    "Daily login week 1: Day 1 12,500 Cash [claimed]"
    "Daily login congratulations: Day 1, 12500 Cash"
    "Screen: MainMenu"
    "Truck card: truck_hyundai_trago_003, owned")
set(unexpected "Error dialog")
