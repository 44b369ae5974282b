#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "content/play/Readout.h"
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
class EncounterReadout : public engine::Component, public Readout {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    // The lines since the last call: "Diamond collected", "Street event: <kind>", "Area scene added: <scene>",
    // "Garage entered"; the speed camera's capture and too-slow screens ("Speed camera: captured at <speed>,
    // reward <cash>", "Speed camera: too slow, <speed> of <required>"); the police chase's stars and bars
    // as its screen shows them, the stars lit and the bars' fill ("Police chase: <n> stars, catch bar <p>%,
    // escape bar <p>%" at each change of stars or bar shown), and its end with the result screen's sum once that
    // is in view ("Police chase: busted, bounty <cash>", "... escaped, ..."); and the sprint race's standings as
    // the finish board reads once the player has finished ("Race standings: 1. <name> <time>, ...").
    std::vector<std::string> TakeLines() override;

private:
    void OnGarageEntered(bool entered, Jov::GarageController* garage);
    void ReadGameplayScreens();
    void ReadAreaScenes();
    void ReadSpeedCamera(const Jov::UIManagerGamePlay& ui);
    void ReadPoliceChase(const Jov::UIManagerGamePlay& ui);
    void ReadRaceStandings(const Jov::UIManagerGamePlay& ui);

    Jov::EventHooks _hooks;
    std::vector<std::string> _lines;
    // The gameplay UI manager of the current game scene.
    engine::Ref<Jov::UIManagerGamePlay> _ui;
    // The street event last told.
    engine::Ref<Jov::EventProperties> _eventTold;
    bool _diamondShown = false;
    std::set<std::string> _areaScenes;
    bool _captureShown = false, _tooSlowShown = false;
    bool _chasing = false, _escapeBarShown = false, _resultShown = false;
    int _stars = 0;
    bool _standingsTold = false;
};

}  // namespace content::play
