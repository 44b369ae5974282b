# The time trial off the first road: its card, the countdown to "GO!", the timer running out into the failure
# screen, and the leave back to the drive and the menu.
set(expected
    "Game scene loaded"
    "Street event: TimeTrial"
    "Event card: TIME TRIAL, reward 1,500"
    "Countdown: 3"
    "Countdown: 2"
    "Countdown: 1"
    "Countdown: GO!"
    "Timer: 00:04"
    "Timer: 00:00"
    "Event failed"
    "Event failure buttons shown"
    "Loading the Menu scene")
