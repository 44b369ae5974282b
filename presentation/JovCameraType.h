#pragma once

namespace Jov {

// Which camera of the current truck's rig is shown outside the driving modes: the menu tours, the close views
// of each customisation category, the avatar.
enum class JovCameraType {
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

// The member name ("CinematicMenu"); "" for a value outside the list.
inline const char* JovCameraTypeName(JovCameraType type) {
    static constexpr const char* kNames[] = {"Free",      "CinematicMenu", "CinematicTutorial", "TPS",
                                             "Inside",    "Orbit",         "Left",              "Right",
                                             "Top",       "Cinematic",     "FrontRim",          "BackRim",
                                             "GuardRoot", "GuardHigh",     "GuardBull",         "YellowLight",
                                             "BodyKit",   "Avatar"};
    const auto index = static_cast<unsigned>(type);
    return index < sizeof(kNames) / sizeof(kNames[0]) ? kNames[index] : "";
}

}  // namespace Jov
