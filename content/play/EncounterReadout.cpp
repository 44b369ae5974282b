#include "content/play/EncounterReadout.h"

#include <utility>

#include "core/events/groups/GamePlay.h"
#include "engine/Scene.h"
#include "engine/Scenes.h"
#include "engine/ui/PanelGroup.h"
#include "gameplay/EventProperties.h"
#include "ui/gameplay/UIManagerGamePlay.h"
#include "world/JovSceneManager.h"
#include "world/MapOpenKeeper.h"

namespace content::play {

namespace {

constexpr const char* kAreaScenes[] = {Jov::MapOpenKeeper::kPortScene, Jov::MapOpenKeeper::kAirportScene,
                                       Jov::MapOpenKeeper::kOffroadScene, Jov::JovSceneManager::kClub1Scene,
                                       Jov::JovSceneManager::kClub2Scene};

bool IsAreaScene(const std::string& name) {
    for (const char* area : kAreaScenes)
        if (name == area) return true;
    return false;
}

// The line a recorded hub call shows the player, or none.
std::string LineOf(const std::string& call) {
    if (call.rfind("SpeedCamera ", 0) == 0) return "Speed camera: " + call.substr(12);
    return {};
}

}  // namespace

void EncounterReadout::OnEnabled() {
    _hooks.Add(Jov::Events::GamePlay::GarageEntered, {this, &EncounterReadout::OnGarageEntered});
}

void EncounterReadout::OnDisabled() { _hooks.RemoveAll(); }

void EncounterReadout::OnGarageEntered(bool entered, Jov::GarageController*) {
    if (entered) _lines.push_back("Garage entered");
}

void EncounterReadout::ReadHubCalls() {
    Jov::UIManagerGamePlay* ui = Jov::UIManagerGamePlay::Instance.get();
    if (ui != _ui.get()) {
        _ui = ui;
        _callsTold = 0;
        _diamondShown = false;
    }
    if (!ui) return;
    // Each street event the truck's hub stores on the manager as the truck enters its trigger.
    const Jov::EventProperties* event = ui->eventProperties.get();
    if (event && event != _eventTold.get()) _lines.push_back("Street event: " + event->eventType);
    _eventTold = ui->eventProperties;
    // The diamond banner coming in is the pickup the player sees.
    const bool diamondShown = ui->diamondCollectedParent && ui->diamondCollectedParent->gameObject().activeSelf();
    if (diamondShown && !_diamondShown) _lines.push_back("Diamond collected");
    _diamondShown = diamondShown;
    for (; _callsTold < ui->hubCalls.size(); ++_callsTold)
        if (std::string line = LineOf(ui->hubCalls[_callsTold]); !line.empty()) _lines.push_back(std::move(line));
}

void EncounterReadout::ReadAreaScenes() {
    std::set<std::string> loaded;
    for (const engine::Scene* scene : engine::Scenes::Loaded())
        if (IsAreaScene(scene->name())) loaded.insert(scene->name());
    for (const std::string& name : loaded)
        if (!_areaScenes.count(name)) _lines.push_back("Area scene added: " + name);
    _areaScenes = std::move(loaded);
}

std::vector<std::string> EncounterReadout::TakeLines() {
    ReadHubCalls();
    ReadAreaScenes();
    return std::exchange(_lines, {});
}

}  // namespace content::play
