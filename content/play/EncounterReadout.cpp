/*
 * Turns what the gameplay UI and the loaded scenes show into lines, mostly by comparing each poll
 * with the state kept from the one before and writing on a change. Garage entries come by event
 * instead and wait in the same buffer. TakeLines polls the screens, then the scenes, and hands
 * over the buffer, leaving it empty.
 */
#include "content/play/EncounterReadout.h"

#include <utility>

#include "content/play/TextOf.h"
#include "core/events/groups/GamePlay.h"
#include "engine/Scene.h"
#include "engine/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RichText.h"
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

// Each screen's edge test rests on this: a missing group, an inactive parent or zero opacity all
// read as not shown.
bool Shown(const engine::Ref<engine::PanelGroup>& screen) {
    return screen && screen->gameObject().activeInHierarchy() && screen->opacity() > 0;
}

// Cuts off the fraction rather than rounding: 0.999 gives 99%, so 100% means a full bar.
std::string Percent(double value) { return std::to_string(static_cast<int>(value * 100)) + "%"; }

// A missing bar reads as empty, 0%.
double FillOf(const engine::Ref<engine::Image>& bar) { return bar ? bar->fill() : 0; }

// Counts the active stars wherever they stand in the row and skips missing ones.
int LitStars(const Jov::UIManagerGamePlay& ui) {
    int lit = 0;
    for (const auto* star : {&ui.policeStar1, &ui.policeStar2, &ui.policeStar3, &ui.policeStar4, &ui.policeStar5})
        if (*star && (*star)->activeSelf()) ++lit;
    return lit;
}

// A result screen's sum once the part that holds it is in view; empty before.
std::string ShownSum(const engine::Ref<engine::PanelGroup>& info, const engine::Ref<engine::Text>& sum) {
    return Shown(info) ? TextOf(sum) : std::string();
}

// A name as the player reads it: a rich label without its markup.
std::string NameOf(const engine::Ref<engine::Text>& label) {
    // The cast gives null for a plain label and for a missing one, and both go on to TextOf.
    if (const auto* rich = dynamic_cast<const engine::RichText*>(label.get())) return rich->ShownText();
    return TextOf(label);
}

}  // namespace

void EncounterReadout::OnEnabled() {
    _hooks.Add(Jov::Events::GamePlay::GarageEntered, {this, &EncounterReadout::OnGarageEntered});
}

// The hook is bound to this component, so it must not outlast the enabled state.
void EncounterReadout::OnDisabled() { _hooks.RemoveAll(); }

void EncounterReadout::OnGarageEntered(bool entered, Jov::GarageController*) {
    // The event carries a flag, and only a true one leaves a line. It stands ahead of whatever the
    // next TakeLines polls.
    if (entered) _lines.push_back("Garage entered");
}

void EncounterReadout::ReadGameplayScreens() {
    Jov::UIManagerGamePlay* ui = Jov::UIManagerGamePlay::Instance.get();
    // A different manager means a different screen, so its diamond banner counts as new even if
    // the last one was still up.
    if (ui != _ui.get()) {
        _ui = ui;
        _diamondShown = false;
    }
    if (!ui) return;
    // Each street event the truck's hub stores on the manager as the truck enters its trigger.
    const Jov::EventProperties* event = ui->eventProperties.get();
    // Compared by object, not by kind: two different events of the same type give two lines, while
    // one that stays stored gives one. Should the manager's reference be empty at a poll, the same
    // object would be told again afterwards.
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

// Both screens work alike: the line is written at the poll where the screen appears, with the
// labels as they read then, and the flag falls when it goes, ready for the next camera.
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
    // The stars lit and the bars' fill, as the chase's screen shows them.
    const bool escapeBar = ui.escapingParent && ui.escapingParent->activeSelf();
    const int stars = LitStars(ui);
    // Bar fill alone never triggers a line, or a moving bar would print at every poll; the
    // percentages are those at the moment the stars or the escape bar changed. Going from one star
    // to two prints "2 stars" with the current fills.
    if (ui.policeChase && (!_chasing || stars != _stars || escapeBar != _escapeBarShown))
        _lines.push_back("Police chase: " + std::to_string(stars) + (stars == 1 ? " star" : " stars") + ", catch bar " +
                         Percent(FillOf(ui.policeBar1)) + ", escape bar " + Percent(FillOf(ui.escapingBar1)));
    _chasing = ui.policeChase;
    // Cleared outside a chase, along with the escape bar's flag, so nothing of one chase carries
    // into the next.
    _stars = ui.policeChase ? stars : 0;
    _escapeBarShown = ui.policeChase && escapeBar;
    // The bounty as the result screen's sum reads once its info part has come in.
    const bool busted = Shown(ui.policeCaughtParent), escaped = Shown(ui.policeEscapedParent);
    // Being caught wins if both screens show. The sum stays empty until the info part is in view,
    // which holds the result line back.
    const std::string sum = busted    ? ShownSum(ui.policeCaughtInfoParent, ui.totalLostCashText)
                            : escaped ? ShownSum(ui.policeEscapedInfoParent, ui.totalEarnedCashText)
                                      : std::string();
    if (!sum.empty() && !_resultShown)
        _lines.push_back(std::string("Police chase: ") + (busted ? "busted" : "escaped") + ", bounty " + sum);
    // Once told, the result stays told while either screen is up, even if the sum goes blank
    // again; when both are gone the next result can be told.
    _resultShown = (busted || escaped) && (_resultShown || !sum.empty());
}

void EncounterReadout::ReadRaceStandings(const Jov::UIManagerGamePlay& ui) {
    // An unfinished race rearms the line for the next finish.
    if (!ui.raceFinished) {
        _standingsTold = false;
        return;
    }
    if (_standingsTold) return;
    // Set before the rows are read, so the board is read at one poll only and printed as it stands
    // there.
    _standingsTold = true;
    // The finish board's rows as they read, down to the first the race left blank ("-").
    std::string line = "Race standings:";
    for (std::size_t i = 0; i < ui.racerPlayerNameTextsFinish.size(); ++i) {
        const std::string name = NameOf(ui.racerPlayerNameTextsFinish[i]);
        if (name.empty() || name == "-") break;
        // The first row follows a space and later ones a comma, as in "Race standings: 1. A 01:10,
        // 2. B 01:15". A row without a time label keeps its name and an empty time.
        line += (i ? ", " : " ") + std::to_string(i + 1) + ". " + name + " " +
                (i < ui.racerTimesTextsFinish.size() ? TextOf(ui.racerTimesTextsFinish[i]) : std::string());
    }
    _lines.push_back(line);
}

void EncounterReadout::ReadAreaScenes() {
    std::set<std::string> loaded;
    for (const engine::Scene* scene : engine::Scenes::Loaded())
        if (IsAreaScene(scene->name())) loaded.insert(scene->name());
    for (const std::string& name : loaded)
        if (!_areaScenes.count(name)) _lines.push_back("Area scene added: " + name);
    // Keeping only what is loaded now lets a scene that was unloaded and comes back be told again.
    _areaScenes = std::move(loaded);
}

std::vector<std::string> EncounterReadout::TakeLines() {
    ReadGameplayScreens();
    ReadAreaScenes();
    // The exchange returns the lines and empties the buffer in one step, so none is given out
    // twice.
    return std::exchange(_lines, {});
}

}  // namespace content::play
