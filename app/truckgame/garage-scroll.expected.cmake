# The paint list of the starter truck holds seven swatches, more than its window shows: the last, orange
# paint_e67e22_solid_014, is dragged into view before it is tapped, and goes into the cart and is bought as any
# swatch would be.
set(expected
    "> press FullBody\n"
    "Item - paint_e67e22_solid_014: for sale 2,500, colour E67E22\n"
    "> tap-item paint_e67e22_solid_014\nList dragged to paint_e67e22_solid_014\n"
    "Item - paint_e67e22_solid_014: for sale 2,500, selected, colour E67E22\n"
    "Cart: Orange, 2,500\nCart totals: cash 2500, diamonds 0\n"
    "> press Confirm\n"
    "Balances: cash 27,500, diamonds 20, truck coins 0\n"
    "Fitted: paint paint_e67e22_solid_014,"
    "Screen: MainMenu")
set(unexpected "Stopped:" "not reached")
