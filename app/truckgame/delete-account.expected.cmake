# The deletion from the settings: the question's countdown, the confirm button unlocked and pressed, the
# request under the waiting overlay, and the game quitting once the account is gone; then the next start,
# which knows no one, begins at the privacy notice and makes a new account.
set(expected
    "Screen: Settings"
    "> press DeleteAccount"
    "Delete account countdown: 5"
    "Screen: DeleteAccount"
    "Delete account countdown: 0"
    "Delete account: confirm unlocked"
    "> press Confirm\nWaiting overlay shown (full)"
    "Game quit")
set(expected_after
    "Screen: PrivacyPolicy"
    "Signed in (Guest), a new account"
    "Profile created"
    "Screen: MainMenu")
