# The consent withdrawn from the settings: the legal and GDPR notices and the consent screen shown in turn, the
# switch pressed to withdraw, and the quit, which loads the start-up scene again; the game signs in by itself
# and reaches the main menu, without the privacy notice or the login screen of a new player.
set(expected
    "Screen: Settings"
    "> press Legal"
    "Screen: Legal"
    "Screen: GDPR"
    "Consent: given\nScreen: GDPRChangeSettings"
    "> press Agree\nConsent: withdrawn"
    "> press QuitGame"
    "Start-up scene loaded\nScreen: Splash"
    "Loading the Menu scene"
    "Screen: MainMenu"
    "Menu scene loaded")
set(unexpected
    "Screen: PrivacyPolicy"
    "Screen: Login")
