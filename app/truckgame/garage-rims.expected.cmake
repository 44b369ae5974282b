# The rims, the interior and the LEDs of the starter truck from the customisation hub. The rims open without a
# pro pack: the fitted rim_front_line_000, the truck's free standard rim in C0C0C0, selects itself, which puts
# it into the cart to be fitted again at no cost. Red on the colour picker buys it again in red (CM 1,000), and
# the balances fall by that total alone. After the pro pack (CM 50,000 and 100 diamonds), the first interior is
# highlighted with nothing queued, and green buys it in green (CM 500); the LEDs select the last swatch,
# led_004, and blue buys it in blue (20 diamonds); one confirm takes exactly the cart's totals.
set(expected
    "> press Rim\n> wait 0.1\nCustomize: rims\n"
    "Item 1 rim_front_line_000: fitted, selected, free, colour C0C0C0\n"
    "Item 2 rim_front_line_001: for sale 3,000, colour E5E4E2\n"
    "Item 4 rim_front_line_003: for sale 6,000, colour B3B6B7\n"
    "Cart: Steel Rims\nCart totals: cash 0, diamonds 0\n> pick-colour FF0000\n"
    "rims rim_front_line_000 FF0000, console -"
    "Item 1 rim_front_line_000: fitted, selected, free, colour FF0000\n"
    "Cart: Steel Rims, 1,000\nCart totals: cash 1000, diamonds 0\n"
    "> press Confirm\n"
    "Balances: cash 29,000, diamonds 20, truck coins 0\n"
    "Fitted: paint paint_ffffff_solid_015, rims rim_front_line_000 FF0000,"
    "Receipt validated: zanvo_pro_pack"
    "Customize: interior\nBalances shown: cash 79,000, diamonds 120\n"
    "Item 1 interior_default_000: for sale 500, selected, colour 3A3A3A\n"
    "Item 2 interior_leather_001: for sale 6,000, colour 6B3E26\n"
    "Cart: empty\n"
    "> pick-colour 00FF00\n"
    "interior 00FF00, LED FFFFFF"
    "Item 1 interior_default_000: for sale 500, selected, colour 00FF00\n"
    "Cart: Standard Interior, 500\nCart totals: cash 500, diamonds 0\n"
    "Customize: LED\nItem 1 led_000: for sale 500, colour FFFFFF\n"
    "Item 5 led_004: for sale 20, selected, colour 9B59B6\n"
    "Cart: Standard Interior, 500\nCart totals: cash 500, diamonds 0\n"
    "> pick-colour 0000FF\n"
    "LED 0000FF"
    "Item 5 led_004: for sale 20, selected, colour 0000FF\n"
    "Cart: Purple LED, 20\nCart: Standard Interior, 500\nCart totals: cash 500, diamonds 20\n"
    "> press Confirm\n"
    "Balances: cash 78,500, diamonds 100, truck coins 0\n"
    "Fitted: paint paint_ffffff_solid_015, rims rim_front_line_000 FF0000, window tint window_tint_000 2F2F2F, vinyl vinyl_000 FFFFFF, horn horn_000, led led_004 0000FF, interior interior_default_000 00FF00\n"
    "> press Back\n"
    "interior 00FF00, LED 0000FF"
    "Screen: MainMenu")
set(unexpected "Stopped:")
