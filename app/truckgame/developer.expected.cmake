# The debug console in the menu of a developer build. The truck's name and stance are read (what they show
# depends on whether the menu has placed a truck); the ready flag reads back as written; a write to the truck's
# name is refused and changes nothing; the console's action adds the developer test scene, whose jump points
# link without a missing partner; the point check finds no mission points in the content; the backend test
# tool's level test, on the seed's level rules (the first covers no level 0), shows the level it logs, and its
# mission entry runs; the hub test screen's start and connection test run; the content authoring tool logs a
# sample record.
set(expected
    "> get-option TruckName\nOption TruckName: "
    "> get-option TuningStance\nOption TuningStance: "
    "> set-option LocalPlayerReady on\nOption LocalPlayerReady: on"
    "> get-option LocalPlayerReady\nOption LocalPlayerReady: on"
    "> set-option TruckName another_truck\nRefused: TruckName is read-only"
    "> run-action OpenDeveloperTestScene\nAction OpenDeveloperTestScene run"
    "> run-action NavMeshPointAdd\nAction NavMeshPointAdd run"
    "> run-action NavMeshFix\nAction NavMeshFix run"
    "> run-action PointCheckForNavMesh\nAction PointCheckForNavMesh run\nLog: Point check: 0 of 0 mission points off the navigation mesh"
    "> run-action ExpLevelTest\nAction ExpLevelTest run\nLog: ExpLevelTest\nLog: level : -1 nextlevel : 0 progress 1500"
    "> run-action GetProfileMissionDataTest\nAction GetProfileMissionDataTest run"
    "> run-action NewStartTest\nAction NewStartTest run\nLog: hubConnection inproc://hub/hub"
    "> run-action SignalRConnectionTest\nAction SignalRConnectionTest run"
    "> run-action ContentGamePlayTest\nAction ContentGamePlayTest run\nLog: ContentGamePlayTest: {\"AutoSaveTimeSec\":60.0}")
