# The character page after the first road: it opens on the player's own character with the active mark, the
# arrows step to the unowned characters, each shown with its price and the buy button and stood up in 3D, and
# back; the back button leaves the player's character standing.
set(expected
    "Active character: character_female_000"
    "> press Avatar\nCharacter card: character_female_000, 150, active\nScreen: Character"
    "> press RightArrow\nCharacter shown: character_male_001\nCharacter card: character_male_001, 250, buy"
    "> press RightArrow\nCharacter shown: character_female_001\nCharacter card: character_female_001, 250, buy"
    "> press LeftArrow\nCharacter shown: character_male_001\nCharacter card: character_male_001, 250, buy"
    "> press LeftArrow\nCharacter shown: character_female_000\nCharacter card: character_female_000, 150, active"
    "> press Back\nCharacter shown: character_female_000\nScreen: MainMenu")
