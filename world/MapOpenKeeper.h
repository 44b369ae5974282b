#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/CopyFields.h"

namespace Jov {

// An area trigger (tagged "mapOpen") that adds or removes an area scene of the game world by name and switches
// the city's content and the road pieces towards the areas on and off. What it does is its function type.
class MapOpenKeeper : public engine::Component {
public:
    static constexpr const char* kTag = "mapOpen";
    // Real seconds after an entry before the assets the switch left unreferenced are freed.
    static constexpr float kUnloadAssetsDelaySeconds = 2.f;

    static constexpr const char* kPortScene = "GameScene_Port";
    static constexpr const char* kAirportScene = "GameScene_Airport";
    static constexpr const char* kOffroadScene = "GameScene_Offroad";

    // "EnableCity", "EnablePort", "EnableClub1", "EnableClub2", "EnableAirport", "EnableOffroad",
    // "DisableCity", "DisablePort", "DisableAirport", "DisableOffroad", "DisableClub1" or "DisableClub2".
    std::string functionType;

    // An entry by the player's truck or character.
    void OpenMap();
    // An entry by a sprint-race opponent: it only ever adds content.
    void OpenMapSprintRace();
    void UnloadAssets();

    ENGINE_COPYABLE(engine::Component, functionType);

private:
    // Runs the row of `functionType`; false when no row ran.
    bool RunRow(bool onlyAdding);
};

}  // namespace Jov
