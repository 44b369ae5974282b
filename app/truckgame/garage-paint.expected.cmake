# The customisation hub on the starter truck: paint opens without a pro pack. The full body shows the fitted
# paint_ffffff_solid_015 first and leaves the cart empty; paint_c0392b_solid_001 (CM 2,500) is tapped, softened
# to 0.5 and given 2040C0 on the colour picker, which the preview, the cart and the fitted paint's three colours
# and softness texts carry. With the pro pack (CM 50,000) the plain vinyls list the fitted vinyl_000 as 1 and
# vinyl_stripes_001 (CM 4,000) as 2; the tapped vinyl is bought and fitted.
set(expected
    "> press Paint\n> wait 1\nCustomize: paint\nCart: empty"
    "> press FullBody\nItem - paint_ffffff_solid_015: fitted, colour FFFFFF\nItem - paint_1a1a1a_solid_000: for sale 2,500, colour 1A1A1A\nItem - paint_c0392b_solid_001: for sale 2,500, colour C0392B\n"
    "> tap-item paint_c0392b_solid_001\n"
    "Parts: paint C0392B, rims rim_front_line_000 C0C0C0,"
    "> set-slider Softness 0.5\nParts: paint C0392B,"
    "body softness 0.5, hood C0392B softness 0.5, roof C0392B softness 0.5"
    "> pick-colour 2040C0\n"
    "Cart: Red, 2,500\nCart totals: cash 2500, diamonds 0"
    "Parts: paint 2040C0,"
    "body softness 0.5, hood 2040C0 softness 0.5, roof 2040C0 softness 0.5"
    "> press Confirm\n"
    "Balances: cash 27,500, diamonds 20, truck coins 0\nFitted: paint paint_c0392b_solid_001,"
    "Paint paint_c0392b_solid_001: body 2040C0 0.5, hood 2040C0 0.5, roof 2040C0 0.5"
    "> buy-pro-pack\n"
    "> press Vinyl\n> wait 1\nCustomize: vinyl"
    "> press Plain\nItem 1 vinyl_000: fitted, colour FFFFFF\nItem 2 vinyl_stripes_001: for sale 4,000, colour FFFFFF\n"
    "> tap-item vinyl_stripes_001\n"
    "Cart: Stripes, 4,000\nCart totals: cash 4000, diamonds 0"
    "> press Confirm\n"
    "Balances: cash 73,500, diamonds 120, truck coins 0\nFitted: paint paint_c0392b_solid_001, rims rim_front_line_000 C0C0C0, window tint window_tint_000 2F2F2F, vinyl vinyl_stripes_001 FFFFFF,"
    "Paint paint_c0392b_solid_001: body 2040C0 0.5, hood 2040C0 0.5, roof 2040C0 0.5"
    "Customize: base view"
    "> press Back\n"
    "Screen: MainMenu")
set(unexpected "Stopped:")
