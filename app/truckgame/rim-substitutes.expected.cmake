# The first drive starts at the device's default quality, Low: the truck's four wheels carry quads over two
# photographs. The display settings then store High, and the second drive keeps the real rims.
set(expected
    "Loading the Game scene"
    "Rim substitutes: 2 photographs, 4 quads"
    "Menu scene loaded"
    "Display settings saved: QualityType High"
    "Loading the Game scene"
    "Game scene loaded"
    "Menu scene loaded")
set(unexpected_after_text "Display settings saved: QualityType High")
set(unexpected_after "Rim substitutes:")
