/*
 * Reads the game scene anew on each TakeLines call and reports what differs from the last reading.
 * Scene events do no more than move a flag: a load start lowers it and the activated grid raises
 * it, and gates and diamonds are read while it is up. Racers need just the gameplay UI. When the
 * UI manager is another one than before, the remembered gates and diamond count are dropped, so
 * the new scene is told in full.
 */
#include "content/play/WorldMarkerReadout.h"

#include <algorithm>
#include <utility>

#include "core/events/groups/JovScene.h"
#include "core/helpers/NumberFloatManager.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "gameplay/DiamondKeeper.h"
#include "gameplay/PropertyGate.h"
#include "gameplay/RacingAI.h"
#include "ui/gameplay/UIManagerGamePlay.h"

namespace content::play {

void WorldMarkerReadout::OnEnabled() {
    _hooks.Add(Jov::Events::JovScene::SceneLoadStarted, {this, &WorldMarkerReadout::OnSceneLoadStarted});
    _hooks.Add(Jov::Events::JovScene::SceneGridCurrentActivated, {this, &WorldMarkerReadout::OnWorldReady});
}

void WorldMarkerReadout::OnDisabled() { _hooks.RemoveAll(); }

void WorldMarkerReadout::OnSceneLoadStarted(Jov::JovSceneType, engine::LoadHandle<engine::SceneInstance>) {
    _worldReady = false;
}

void WorldMarkerReadout::OnWorldReady() { _worldReady = true; }

void WorldMarkerReadout::ReadRacers() {
    for (Jov::RacingAI* racer : engine::World::FindAll<Jov::RacingAI>()) {
        if (!racer->raceFinished) continue;
        // A finished race is a lasting state, not an event, so without this list a racer would be
        // told again on the next call.
        const bool told = std::any_of(_arrived.begin(), _arrived.end(), [racer](const auto& r) { return r.get() == racer; });
        if (told) continue;
        _arrived.push_back(racer);
        _lines.push_back("Opponent arrived: " + racer->carPlayerName + " " +
                         Jov::UIManagerGamePlay::RaceTimeText(racer->finishTime));
    }
    // Nothing else clears this list when the scene changes, so references that have become empty
    // are dropped here.
    std::erase_if(_arrived, [](const auto& racer) { return !racer; });
}

// A gate's trigger switches off once its house is owned, so every gate is looked for, on or off.
void WorldMarkerReadout::ReadGates() {
    for (const Jov::PropertyGate* gate : engine::World::FindAll<Jov::PropertyGate>(true)) {
        const std::string state = gate->IsBought ? "owned, open"
                                                 : "not owned, price " + Jov::NumberFloatManager::NumberWithComma(gate->propertyPrice);
        // A gate seen for the first time gets an empty entry here, which differs from both states,
        // so it is told at once.
        std::string& told = _gates[gate->propertyId];
        if (told != state) _lines.push_back("Property gate: " + gate->propertyId + " " + state);
        told = state;
    }
}

void WorldMarkerReadout::ReadDiamonds() {
    int left = 0;
    for (const Jov::DiamondKeeper* keeper : engine::World::FindAll<Jov::DiamondKeeper>())
        for (const engine::Collider* pickup : keeper->gameObject().FindAllBelow<engine::Collider>())
            if (pickup->gameObject().tag() == Jov::DiamondKeeper::kTag) ++left;
    if (left != _diamonds) _lines.push_back("Diamonds left: " + std::to_string(left));
    _diamonds = left;
}

std::vector<std::string> WorldMarkerReadout::TakeLines() {
    Jov::UIManagerGamePlay* ui = Jov::UIManagerGamePlay::Instance.get();
    if (ui != _ui.get()) {
        _ui = ui;
        _gates.clear();
        // No count can equal -1, so the next reading is told even when it is zero.
        _diamonds = -1;
    }
    if (ui) {
        ReadRacers();
        if (_worldReady) {
            ReadGates();
            ReadDiamonds();
        }
    }
    return std::exchange(_lines, {});
}

}  // namespace content::play
