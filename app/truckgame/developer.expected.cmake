# The debug console in the menu of a developer build. The truck's name and stance are read (what they show
# depends on whether the menu has placed a truck); the ready flag reads back as written; a write to the truck's
# name is refused and changes nothing; the console's action adds the developer test scene.
set(expected
    "> get-option TruckName\nOption TruckName: "
    "> get-option TuningStance\nOption TuningStance: "
    "> set-option LocalPlayerReady on\nOption LocalPlayerReady: on"
    "> get-option LocalPlayerReady\nOption LocalPlayerReady: on"
    "> set-option TruckName another_truck\nRefused: TruckName is read-only"
    "> run-action OpenDeveloperTestScene\nAction OpenDeveloperTestScene run")
