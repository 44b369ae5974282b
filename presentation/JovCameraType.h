#pragma once

namespace Jov {

// The camera of a truck's camera rig outside the four driving modes: menu, showroom and customisation views,
// and the driving ones as the rig records them.
enum class JovCameraType : int {
    Free = 0,
    CinematicMenu = 1,
    CinematicTutorial = 2,
    TPS = 3,
    Inside = 4,
    Orbit = 5,
    Left = 6,
    Right = 7,
    Top = 8,
    Cinematic = 9,
    FrontRim = 10,
    BackRim = 11,
    GuardRoot = 12,
    GuardHigh = 13,
    GuardBull = 14,
    YellowLight = 15,
    BodyKit = 16,
    Avatar = 17,
};

}  // namespace Jov
