#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Jov {
class EventProperties;
class GarageController;
class UIManagerGamePlay;
}  // namespace Jov

namespace content::play {

// What the truck met on a drive, as the script runner prints it: the diamond banner coming in, the speed cameras
// and street events the truck's hub handed to the gameplay UI, the area scenes the road added and the garages
// entered. Lives across scene loads with the runner.
class EncounterReadout : public engine::Component {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    // The lines since the last call: "Diamond collected", "Speed camera: <camera>", "Street event: <kind>",
    // "Area scene added: <scene>" and "Garage entered".
    std::vector<std::string> TakeLines();

private:
    void OnGarageEntered(bool entered, Jov::GarageController* garage);
    void ReadHubCalls();
    void ReadAreaScenes();

    Jov::EventHooks _hooks;
    std::vector<std::string> _lines;
    // The gameplay UI manager of the current game scene, and how many of its recorded calls were told.
    engine::Ref<Jov::UIManagerGamePlay> _ui;
    std::size_t _callsTold = 0;
    // The street event last told.
    engine::Ref<Jov::EventProperties> _eventTold;
    bool _diamondShown = false;
    std::set<std::string> _areaScenes;
};

}  // namespace content::play
