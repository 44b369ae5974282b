# Two trucks bought from the main menu's truck card after the first road: the next catalogue truck for 25,000
# of the new player's 30,000 cash, after which the card reads owned, then the store-priced truck at the end of
# the list, paid in the store and granted once the backend has validated the receipt; the cash stays at 5,000.
set(expected
    "Top bar: Alex, level 1, 0 XP, cash 30,000, diamonds 20"
    "> press RightArrow\nTruck card: truck_hyundai_trago_003, 25,000, locked"
    "> press CardBuy"
    "Truck card: truck_hyundai_trago_003, owned\nTop bar balances: cash 5,000, diamonds 20"
    "Truck card: truck_scania_r620_000, 19.99 EUR, locked"
    "> press CardBuy"
    "Store purchase: truck_scania_r620_000"
    "Truck card: truck_scania_r620_000, owned\nTop bar balances: cash 5,000, diamonds 20"
    "Receipt validated: truck_scania_r620_000")
set(unexpected "Error dialog" "Backend error")
