# The traffic law on a developer's drive: the level crossing's first colour as the truck turns over it, the red
# light's violation with its ticket, closed, the speed trap's catch with its ticket, closed, the ferry screen
# offering the ports from Calais, its bar filling after the button for Dover, the ship of Dover lowering its
# ramp and letting the truck off on its quay, the bar full and empty again, and the way back to the menu.
set(expected
    "Game scene loaded"
    "> steer 90"
    "Crossing: "
    "> red-light TrafficLight"
    "Ticket (red light): "
    "Violation: red light"
    "> press Close"
    "> speed-trap SpeedTrapCar"
    "Violation: speeding"
    "Ticket (speeding): "
    "> press Close"
    "> ferry-board Calais"
    "Ferry: ports shown, in Calais"
    "> press PortDover"
    "Ferry loading: 25%"
    "Ferry loading: 75%"
    "Ferry arrived: Dover"
    "Ferry exit: Dover, the truck free on the quay"
    "Ferry loading: full"
    "Ferry loading: empty again"
    "Loading the Menu scene")
