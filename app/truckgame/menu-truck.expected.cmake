# The menu after the first road: the starter truck with its factory parts (white paint, the silver default
# rims) and its performance card, then a showroom truck with its catalogue defaults, then the customisation hub's
# rim category puts the rim in the cart and previews it in red on the player's truck, picked on the colour
# picker; back on the main menu the truck stands in its saved look again.
set(expected
    "Truck shown: truck_daf_xf_018\n"
    "Parts: paint FFFFFF, rims rim_front_line_000 C0C0C0,"
    "Performance: 375 HP, 10 %, 5 %"
    "Menu scene loaded"
    "> showroom-truck truck_hyundai_trago_003\n"
    "Truck shown: truck_hyundai_trago_003\nParts: paint FFFFFF, rims rim_front_line_000 C0C0C0,"
    "Waiting overlay closed"
    "> preview-part rim_front_line_002 FF0000\n"
    "Customize: base view\n"
    "Customize: rims\n"
    "Cart: Black Rims, 4,500\n"
    "Parts: paint FFFFFF, rims rim_front_line_002 FF0000,"
    "Customize: base view\n"
    "Truck shown: truck_daf_xf_018\nParts: paint FFFFFF, rims rim_front_line_000 C0C0C0,"
    "Screen: MainMenu")
