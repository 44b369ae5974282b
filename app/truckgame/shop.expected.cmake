# The shop of a new account (CM 30,000, 20 diamonds): the diamond tab's three bundles at their store prices; the
# 100 diamonds bought in the store and granted from the receipt; the cash tab's bundles priced in diamonds and
# 50,000 cash bought for 50 of them; back, and the shop again on diamonds; the pro pack offer bought, which
# closes it and locks its button.
set(expected
    "> press Shop\n> wait-screen Shop\nShop tab: Diamond\nBalances: cash 30,000, diamonds 20\nScreen: Shop"
    "Shop item zanvo_diamond_100: 100 for 1.99 EUR\nShop item zanvo_diamond_550: 550 for 8.99 EUR\n"
    "Shop item zanvo_diamond_1200: 1,200 for 17.99 EUR"
    "> tap-item zanvo_diamond_100\nShop purchase: zanvo_diamond_100 for RM 199"
    "Store purchase: zanvo_diamond_100"
    "Receipt validated: zanvo_diamond_100\nBalances: cash 30,000, diamonds 120"
    "> choose Cash\nShop tab: Cash"
    "Shop item zanvo_cash_50k: 50,000 for 50\nShop item zanvo_cash_150k: 150,000 for 130\n"
    "Shop item zanvo_cash_500k: 500,000 for 400"
    "> tap-item zanvo_cash_50k\nShop purchase: zanvo_cash_50k for DM 50"
    "Balances: cash 80,000, diamonds 70"
    "> press Back\nScreen: MainMenu"
    "> press Shop\n> wait-screen Shop\nShop tab: Diamond"
    "Shop item zanvo_diamond_100: 100 for 1.99 EUR"
    "> press Back\nScreen: MainMenu"
    "> press ProPack\n> wait 1\nPro pack screen shown\nScreen: ProPack"
    "> press Buy"
    "Receipt validated: zanvo_pro_pack"
    "Pro pack screen closed"
    "Pro pack button: owned")
set(unexpected "Backend error" "Error dialog" "Shop tab: Cash\nShop tab: Cash" "Shop purchase: zanvo_cash_50k for DM 50\nShop purchase")
