#include "content/play/EncounterReadout.h"

#include <utility>

#include "content/play/TextOf.h"
#include "core/events/groups/GamePlay.h"
#include "engine/Scene.h"
#include "engine/Scenes.h"
#include "engine/ui/PanelGroup.h"
#include "gameplay/EventProperties.h"
#include "engine/ui/Text.h"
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

bool Shown(const engine::Ref<engine::PanelGroup>& screen) {
    return screen && screen->gameObject().activeInHierarchy() && screen->opacity() > 0;
}

std::string Percent(double value) { return std::to_string(static_cast<int>(value * 100)) + "%"; }

}  // namespace

void EncounterReadout::OnEnabled() {
    _hooks.Add(Jov::Events::GamePlay::GarageEntered, {this, &EncounterReadout::OnGarageEntered});
}

void EncounterReadout::OnDisabled() { _hooks.RemoveAll(); }

void EncounterReadout::OnGarageEntered(bool entered, Jov::GarageController*) {
    if (entered) _lines.push_back("Garage entered");
}

void EncounterReadout::ReadGameplayScreens() {
    Jov::UIManagerGamePlay* ui = Jov::UIManagerGamePlay::Instance.get();
    if (ui != _ui.get()) {
        _ui = ui;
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
    ReadSpeedCamera(*ui);
    ReadPoliceChase(*ui);
    ReadRaceStandings(*ui);
}

void EncounterReadout::ReadSpeedCamera(const Jov::UIManagerGamePlay& ui) {
    const bool captured = Shown(ui.speedCapturedParent);
    if (captured && !_captureShown)
        _lines.push_back("Speed camera: captured at " + TextOf(ui.speedCapturedSpeedLabel) + ", reward " +
                         TextOf(ui.speedCamCapturedCashLabel));
    _captureShown = captured;
    const bool tooSlow = Shown(ui.tooSlowParent);
    if (tooSlow && !_tooSlowShown)
        _lines.push_back("Speed camera: too slow, " + TextOf(ui.tooSlowCapturedSpeedLabel) + " of " +
                         TextOf(ui.tooSlowRequiredSpeedLabel));
    _tooSlowShown = tooSlow;
}

void EncounterReadout::ReadPoliceChase(const Jov::UIManagerGamePlay& ui) {
    const bool escapeBar = ui.escapingParent && ui.escapingParent->activeSelf();
    if (ui.policeChase && (!_chasing || ui.policeStar != _stars || escapeBar != _escapeBarShown))
        _lines.push_back("Police chase: " + std::to_string(ui.policeStar) + (ui.policeStar == 1 ? " star" : " stars") +
                         ", catch bar " + Percent(ui.policeValue) + ", escape bar " + Percent(ui.escapeValue));
    _chasing = ui.policeChase;
    _stars = ui.policeChase ? ui.policeStar : 0;
    _escapeBarShown = ui.policeChase && escapeBar;
    const bool busted = Shown(ui.policeCaughtParent), escaped = Shown(ui.policeEscapedParent);
    if ((busted || escaped) && !_resultShown)
        _lines.push_back(std::string("Police chase: ") + (busted ? "busted" : "escaped") + ", bounty " +
                         std::to_string(ui.WholeBounty()));
    _resultShown = busted || escaped;
}

void EncounterReadout::ReadRaceStandings(const Jov::UIManagerGamePlay& ui) {
    if (!ui.raceFinished) {
        _standingsTold = false;
        return;
    }
    if (_standingsTold) return;
    _standingsTold = true;
    std::string line = "Race standings:";
    for (std::size_t i = 0; i < ui.finishList.size(); ++i)
        line += (i ? ", " : " ") + std::to_string(i + 1) + ". " + ui.finishList[i] + " " +
                Jov::UIManagerGamePlay::RaceTimeText(i < ui.finishListTimes.size() ? ui.finishListTimes[i] : 0);
    _lines.push_back(line);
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
    ReadGameplayScreens();
    ReadAreaScenes();
    return std::exchange(_lines, {});
}

}  // namespace content::play
