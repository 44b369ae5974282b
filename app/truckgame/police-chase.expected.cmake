# The chase on the city road: the capture on the way, the chase started at the pedestrian with one star and
# its catch bar empty, the escape bar shown once no police car has been near for 5 s, the escaped screen and
# then its bounty (the cash picked up during the chase) as its sum comes in, and the drive back once the escaped screen's button is pressed.
set(expected
    "Game scene loaded"
    "Speed camera: captured at"
    "Police chase: 1 star, catch bar 0%, escape bar 0%"
    "> brake"
    "Police chase: 1 star, catch bar 0%, escape bar 0%"
    "Screen: PoliceEscaped"
    "Police chase: escaped, bounty "
    "> press ContinueEscaped"
    "Screen: GamePlay"
    "Loading the Menu scene")
