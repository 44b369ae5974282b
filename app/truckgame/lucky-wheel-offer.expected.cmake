# The wheel of a new account: its ad spin is free and a pack of spins is for sale. The ad's prize is the
# backend's, granted before the wheel turns to the slice that shows it; as the wheel stops, the ad spin waits
# for the reset time and the congratulations come in. The pack bought through the store gives tickets, and one ticket spin uses one of them once. Back gives
# the main menu; the offer's back asks first, and its question's buy closes the offer with the bundle owned,
# so the offer's button opens nothing any more.
set(expected
    "Screen: LuckyWheel"
    "Lucky wheel buttons: ad spin free, buy "
    "> press SpinAd\nAd shown: rewarded"
    "Lucky wheel buttons: ad spin waiting, buy "
    "Lucky wheel: next free spin in 00:4"
    "Lucky wheel stopped on slice "
    "Congratulations: "
    "> press BuySpins"
    "Receipt validated: zanvo_lucky_spin_20"
    "Lucky wheel buttons: tickets 20"
    "> press SpinTicket"
    "Lucky wheel buttons: tickets 19"
    "Lucky wheel stopped on slice "
    "Congratulations: "
    "> press CloseCongratulations"
    "> back"
    "Screen: MainMenu"
    "> press SpecialOffer"
    "Screen: SpecialOffer"
    "Special offer: VOLDO FM"
    "> back"
    "Special offer asks: "
    "> press Buy"
    "Receipt validated: zanvo_bundle_so_voldo_world"
    "Special offer closed"
    "> wait 2\n> press SpecialOffer\n> wait 1\n")
set(unexpected "Backend function refused" "Backend error" "tickets 18" "is on no slice")
