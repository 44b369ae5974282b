/*
 * Joins two sources: game events, queued by handlers as they are raised, and the on-foot or
 * in-truck state, worked out on each call. Queued events are printed before a change of state.
 */
#include "content/play/OnFootReadout.h"

#include <utility>

#include "content/play/GarageCommands.h"
#include "core/events/EventHooks.h"
#include "core/events/groups/GamePlay.h"
#include "gameplay/CharacterManager.h"
#include "world/JovSceneManager.h"
#include "world/TruckPool.h"

namespace content::play {

struct OnFootReadout::Hooks {
    Jov::EventHooks hooks;
};

OnFootReadout::OnFootReadout() : _hooks(new Hooks) {
    namespace GP = Jov::Events::GamePlay;
    // The handlers capture this object, so the destructor has to remove them before the queue goes
    // away.
    const auto tell = [this](const char* name) {
        return Jov::Handler<>::Linked(nullptr, [this, name] { _events.push_back(std::string("Event: ") + name); });
    };
    _hooks->hooks.Add(GP::EnteredTruck, tell("EnteredTruck"));
    _hooks->hooks.Add(GP::ExitedTruck, tell("ExitedTruck"));
    _hooks->hooks.Add(GP::EnteredMarket, tell("EnteredMarket"));
    _hooks->hooks.Add(GP::ExitedToilet, tell("ExitedToilet"));
}

OnFootReadout::~OnFootReadout() {
    _hooks->hooks.RemoveAll();
    delete _hooks;
}

std::vector<std::string> OnFootReadout::TakeLines() {
    // Takes the queue and leaves it empty, so an event is printed once.
    std::vector<std::string> lines = std::exchange(_events, {});
    const Jov::CharacterManager* manager = Jov::CharacterManager::Instance.get();
    std::string state;
    const bool gameScene = Jov::JovSceneManager::Instance &&
                           Jov::JovSceneManager::Instance->currentSceneType == Jov::JovSceneType::GameScene;
    // During a sequence or outside the game scene the state stays empty.
    if (manager && gameScene && manager->currentTruckPool && !manager->InSequence()) {
        if (manager->Walking()) state = "On foot";
        else if (manager->enteredTruck && manager->currentCharacter) state = "In the truck";
    }
    // An empty state leaves _told alone, so a sequence that ends where it began prints nothing
    // new.
    if (!state.empty() && state != _told) {
        _told = state;
        lines.push_back(state);
        if (std::string balances = GarageCommands::BalancesLine(); !balances.empty()) lines.push_back(std::move(balances));
    }
    return lines;
}

}  // namespace content::play
