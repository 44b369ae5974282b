# The customisation hub on the starter truck (CM 30,000, 20 diamonds): the body-kit button opens nothing without
# a pro pack; the pack adds CM 50,000 and 100 diamonds; the body kits list the none entry and the three kits for
# sale, numbered by their ids; body_kit_000 (CM 15,000) goes into the cart, is bought and fitted, and the hub
# returns to its base view with the cart hidden.
set(expected
    "> press Customize\n> wait-screen MyTrucksCustomize\nCustomize: base view\nBalances shown: cash 30,000, diamonds 20"
    "> press BodyKit\n> wait 1\n> buy-pro-pack\n"
    "Balances shown: cash 80,000, diamonds 120"
    "> press BodyKit\nCustomize: body kit\nItem 1 truck_daf_xf_018_mid_0: none\nItem 1 body_kit_000: for sale 15,000\n"
    "Item 2 body_kit_001: for sale 80\nItem 3 body_kit_002: for sale 4.99 EUR\n"
    "> tap-item body_kit_000\n"
    "Item 1 body_kit_000: for sale 15,000, selected\n"
    "Cart: Street Body Kit, 15,000\nCart totals: cash 15000, diamonds 0"
    "> press Confirm\n"
    "Balances: cash 65,000, diamonds 120, truck coins 0\nFitted: paint paint_ffffff_solid_015, rims rim_front_line_000 C0C0C0, body kit body_kit_000,"
    "Customize: base view\nBalances shown: cash 65,000, diamonds 120"
    "> press Back\n"
    "Screen: MainMenu")
set(unexpected "Stopped:")
