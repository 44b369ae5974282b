# The menu after the first road: the starter truck with its factory parts (white paint, the silver default
# rims) and its performance card, then a showroom truck with its catalogue defaults, then the garage preview
# with the previewed rim in red in the rim slot.
set(expected
    "Truck shown: truck_daf_xf_018\n"
    "Parts: paint FFFFFF, rims rim_front_line_000 C0C0C0,"
    "Performance: 375 HP, 10 %, 5 %"
    "Menu scene loaded"
    "> showroom-truck truck_hyundai_trago_003\n"
    "Truck shown: truck_hyundai_trago_003\nParts: paint FFFFFF, rims rim_front_line_000 C0C0C0,"
    "Waiting overlay closed"
    "> preview-part rim_front_line_002 FF0000\nParts: paint FFFFFF, rims rim_front_line_002 FF0000,")
