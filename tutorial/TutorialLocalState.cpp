/*
 * Turns a tutorial step into its name by using the enumerator's number as an index into a fixed
 * table.
 */
#include "tutorial/TutorialLocalState.h"

#include <array>

namespace Jov {

std::string_view ToString(TutorialLocalState state) {
    // The order must follow the enumeration, whose values run from 0 without a gap: GarageCreated
    // is 6 and finds the seventh entry.
    static constexpr std::array<std::string_view, 30> kNames{
        "None",
        "Welcome",
        "CreateUser",
        "UserCreated",
        "SelectCity",
        "GarageTaken",
        "GarageCreated",
        "SelectMission",
        "SelectQuickMission",
        "SelectMissionFromList",
        "StartMissionPanel",
        "CharacterControl",
        "StartEngine",
        "TruckControl",
        "FollowNavigation",
        "UseMirror",
        "UseNavigation",
        "MissionCompleted",
        "ProfileSettings",
        "TalentPage",
        "UpgradeTalent",
        "Confirm",
        "BackMenu",
        "Showroom",
        "SelectTruck",
        "BuyTruck",
        "BuyTruckConfirm",
        "BuyTruckClose",
        "DailyLogin",
        "Done",
    };
    // The cast turns a negative number into a huge unsigned one, so the single comparison below
    // catches it as well as 30.
    const auto index = static_cast<std::size_t>(state);
    return index < kNames.size() ? kNames[index] : kNames[0];
}

}  // namespace Jov
