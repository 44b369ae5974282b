# The phone in the game scene: opened, BRINKJADE sent (low gravity, an interstitial asked), brinkjade sent
# (only the interstitial), closed and hidden 1.5 s later; the stability switch off and on; the menu falls at
# normal gravity again.
set(expected
    "Game scene loaded"
    "> press Phone\n"
    "Phone shown\n"
    "> press Send\nGravity: 0, -2.5, 0\nInterstitial asked\n"
    "> enter-name brinkjade\n> press Send\nInterstitial asked\n"
    "> press PhoneClose\n"
    "Phone hidden\n"
    "> press ESP\nStability control: off\n"
    "> press ESP\nStability control: on\n"
    "Loading the Menu scene"
    "\nGravity: 0, -9.81, 0\n")
