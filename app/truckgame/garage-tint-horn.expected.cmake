# The customisation hub on the starter truck after the pro pack (CM 80,000): the console slot lists the three
# consoles for sale by position, and accessory_console_000 (CM 1,500) goes into the cart; the back key returns to
# the chooser, then to the base view. The horns list the starter's fitted horn_000 with the free label first;
# horn_001 (CM 2,000) plays as it is tapped. The window tints show their catalogue colours; window_tint_001
# (CM 2,000) is tapped and given FF8000 on the colour picker, which the cart row and the fitted tint carry.
set(expected
    "> press Accessory\n> wait 1\nCustomize: accessory"
    "> press Console\nItem 1 accessory_console_000: for sale 1,500\nItem 2 accessory_console_001: for sale 3,000\n"
    "> tap-item accessory_console_000\nItem 1 accessory_console_000: for sale 1,500, selected"
    "Cart: Dashboard Bobblehead, 1,500"
    "> back\n> wait 1\nCustomize: base view"
    "Customize: horn\nItem 1 horn_000: fitted, free\nItem 2 horn_001: for sale 2,000\n"
    "> tap-item horn_001\n"
    "Cart: Air Horn, 2,000"
    "Horn: horn_001"
    "Customize: window tint\nItem - window_tint_000: fitted, colour 2F2F2F\nItem - window_tint_001: for sale 2,000, colour 101010\n"
    "> pick-colour FF8000\n"
    "Cart: Dashboard Bobblehead, 1,500\nCart: Dark Tint, 2,000\nCart: Air Horn, 2,000\nCart totals: cash 5500, diamonds 0"
    "Item - window_tint_001: for sale 2,000, colour FF8000"
    "> press Confirm\n"
    "Balances: cash 74,500, diamonds 120, truck coins 0\n"
    "Fitted: paint paint_ffffff_solid_015, rims rim_front_line_000 C0C0C0, console accessory_console_000, window tint window_tint_001 FF8000, vinyl vinyl_000 FFFFFF, horn horn_001,"
    "Customize: base view"
    "> press Back\n"
    "Screen: MainMenu")
set(unexpected "Stopped:")
