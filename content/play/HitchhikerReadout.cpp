/*
 * Compares the hitchhikers, the pop-ups and the cab's passenger with the previous call's picture
 * and tells the changes. The objects are polled, so a state that comes and goes between two calls
 * is not seen. Each part keeps its own memory, and all of it is updated on every call.
 */
#include "content/play/HitchhikerReadout.h"

#include <algorithm>

#include "engine/World.h"
#include "engine/ui/PanelGroup.h"
#include "gameplay/HitchHikingPerson.h"
#include "gameplay/HitchhikerController.h"
#include "gameplay/HitchhikerPanel.h"
#include "truck/InteriorSystem.h"

namespace content::play {

namespace {

using State = Jov::HitchhikerController::CharacterState;

const char* StateName(State state) {
    switch (state) {
        case State::idle: return "idle";
        case State::walk: return "walk";
        case State::run: return "run";
        case State::enterCar: return "enterCar";
        case State::sitCar: return "sitCar";
        case State::inCar: return "inCar";
        case State::dead: return "dead";
        case State::exitCar: return "exitCar";
        case State::reset: return "reset";
    }
    return "";
}

// Wants full opacity, so a pop-up is told once its fade-in has finished; dropping below that
// counts as hidden, and the next full showing is told again.
bool Shown(const engine::Ref<engine::PanelGroup>& group) {
    return group && group->gameObject().activeInHierarchy() && group->opacity() >= 1;
}

}  // namespace

std::vector<std::string> HitchhikerReadout::TakeLines() {
    std::vector<std::string> lines;
    // Entries of hitchhikers that no longer exist go first, so the search below compares live ones
    // only.
    std::erase_if(_seen, [](const Seen& seen) { return !seen.hitchhiker; });
    for (Jov::HitchhikerController* hitchhiker : engine::World::FindAll<Jov::HitchhikerController>()) {
        const int state = static_cast<int>(hitchhiker->_currentState);
        auto it = std::find_if(_seen.begin(), _seen.end(), [&](const Seen& s) { return s.hitchhiker.get() == hitchhiker; });
        if (it == _seen.end()) {
            // The first sighting sets the baseline silently; only later changes are told.
            _seen.push_back({hitchhiker, state});
            continue;
        }
        if (it->state == state) continue;
        it->state = state;
        lines.push_back(std::string("Hitchhiker: ") + StateName(hitchhiker->_currentState));
    }

    const Jov::HitchhikerPanel* panel = Jov::HitchhikerPanel::Instance.get();
    const bool offer = panel && Shown(panel->passengerPickup);
    const bool full = panel && Shown(panel->passengerFull);
    if (offer && !_offerShown) lines.emplace_back("Hitchhiker offer");
    if (full && !_fullShown) lines.emplace_back("Cab full");
    _offerShown = offer;
    _fullShown = full;

    Jov::HitchHikingPerson* seated = nullptr;
    // There is one seat to report: if several cabs hold a passenger, the last one found counts.
    for (const Jov::InteriorSystem* cab : engine::World::FindAll<Jov::InteriorSystem>())
        if (cab->tmpHitchPerson) seated = cab->tmpHitchPerson.get();
    if (seated && seated != _seated.get()) lines.emplace_back("Passenger seated");
    // Stored as null when the cab is empty, so the same person seated again later is told again.
    _seated = seated;
    return lines;
}

}  // namespace content::play
