#pragma once

#include <string_view>

namespace Jov {

// The tutorial step shown now; each step writes its value when it is shown, and it is never saved.
enum class TutorialLocalState : int {
    None = 0,
    Welcome = 1,
    CreateUser = 2,
    UserCreated = 3,
    SelectCity = 4,
    GarageTaken = 5,
    GarageCreated = 6,
    SelectMission = 7,
    SelectQuickMission = 8,
    SelectMissionFromList = 9,
    StartMissionPanel = 10,
    CharacterControl = 11,
    StartEngine = 12,
    TruckControl = 13,
    FollowNavigation = 14,
    UseMirror = 15,
    UseNavigation = 16,
    MissionCompleted = 17,
    ProfileSettings = 18,
    TalentPage = 19,
    UpgradeTalent = 20,
    Confirm = 21,
    BackMenu = 22,
    Showroom = 23,
    SelectTruck = 24,
    BuyTruck = 25,
    BuyTruckConfirm = 26,
    BuyTruckClose = 27,
    DailyLogin = 28,
    Done = 29,
};

// The member's name ("GarageCreated"); "None" for a number outside the enumeration.
std::string_view ToString(TutorialLocalState state);

}  // namespace Jov
