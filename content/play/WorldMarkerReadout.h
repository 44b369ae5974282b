#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/play/Readout.h"
#include "core/events/EventHooks.h"
#include "core/events/groups/JovScene.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/resources/LoadHandle.h"
#include "engine/resources/SceneInstance.h"
#include "world/JovSceneType.h"

namespace Jov {
class RacingAI;
class UIManagerGamePlay;
}  // namespace Jov

namespace content::play {

// What the game scene's world markers show, as the script runner prints it: each sprint-race opponent's arrival
// at the finish ("Opponent arrived: <name> <time>"); and, once the world around the truck is ready and then at
// each change, every house gate ("Property gate: <house> not owned, price <cash>" or "... owned, open") and the
// diamonds still lying in the scene ("Diamonds left: <n>"). Lives across scene loads with the runner.
class WorldMarkerReadout : public engine::Component, public Readout {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    std::vector<std::string> TakeLines() override;

private:
    void OnSceneLoadStarted(Jov::JovSceneType type, engine::LoadHandle<engine::SceneInstance> handle);
    void OnWorldReady();
    void ReadRacers();
    void ReadGates();
    void ReadDiamonds();

    Jov::EventHooks _hooks;
    std::vector<std::string> _lines;
    // The gameplay UI manager of the current game scene; a new one starts the telling again.
    engine::Ref<Jov::UIManagerGamePlay> _ui;
    bool _worldReady = false;
    std::vector<engine::Ref<Jov::RacingAI>> _arrived;
    std::map<std::string, std::string> _gates;
    int _diamonds = -1;
};

}  // namespace content::play
