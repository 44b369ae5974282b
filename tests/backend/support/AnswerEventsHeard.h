/*
 * Turns the client's result events into short texts in one list, so that a test can check which
 * events came, how often and in what order. Enabling the component subscribes a handler for each
 * event and disabling it removes the same handlers, so nothing is recorded outside that span. A
 * few handlers also keep a copy of the payload, for tests that need more than the text. To look at
 * one answer alone, a test notes the size of the list before the request and asks for the entries
 * from there on.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/events/groups/PlayFab.h"
#include "core/events/groups/UIMenu.h"
#include "engine/Component.h"
#include "models/profile/AdPlacementData.h"
#include "multiplayer/RuntimePlayer.h"
#include "models/functions/AzureFunctionError.h"
#include "models/functions/UpgradeType.h"
#include "models/json/ModelEnum.h"
#include "models/profile/ViolationCount.h"
#include "platform/backend/sdk/PlayFabError.h"

namespace backend_testing {

// The result events of the truck and reward functions as the screens hear them, in order, by short names:
// "customize", "balances", "close(false)", "upgraded(Engine)", "contextError(NOT_ALLOWED)" ...
class AnswerEventsHeard : public engine::Component {
public:
    // Nothing here clears the list, not even disabling, so entries from a test's set-up stay in
    // front of those it is interested in.
    std::vector<std::string> calls;
    // Gets one entry for each "violationCheck" in the list, in the same order.
    std::vector<MAVO3::Server::Domain::Models::ViolationCount> violations;
    // The room players of the last PlayFab.OnOnlinePlayer.
    std::vector<TorvenNet_::Management::Lobby::Runtime::RuntimePlayer> onlinePlayers;

    // Each subscription here needs its counterpart in OnDisabled, so a new event means a handler
    // and a line in both methods. The handlers are bound to this object, and one left behind would
    // be called on a component that may no longer exist.
    void OnEnabled() override {
        using namespace Jov::Events;
        PlayFab::WaitingProcessClose += {this, &AnswerEventsHeard::OnClose};
        PlayFab::OnVirtualCurrencyChanged += {this, &AnswerEventsHeard::OnBalances};
        PlayFab::OnCustomizeInventoryChanged += {this, &AnswerEventsHeard::OnCustomize};
        PlayFab::OnTruckUpgradeInventoryChanged += {this, &AnswerEventsHeard::OnTruckUpgrade};
        PlayFab::MyTrucksUpgraded += {this, &AnswerEventsHeard::OnUpgraded};
        // This event comes from the UIMenu group but lands in the same list, so its order against
        // the PlayFab events can be checked too.
        UIMenu::ShowMyTrucksUpgradePanel += {this, &AnswerEventsHeard::OnUpgradePanel};
        PlayFab::OnEventComplete += {this, &AnswerEventsHeard::OnEventComplete};
        PlayFab::OnViolationCheck += {this, &AnswerEventsHeard::OnViolationCheck};
        PlayFab::OnDailyLoginRewardClaimed += {this, &AnswerEventsHeard::OnDailyLogin};
        PlayFab::OnVIPChanged += {this, &AnswerEventsHeard::OnVip};
        PlayFab::OnRewardAd += {this, &AnswerEventsHeard::OnRewardAd};
        PlayFab::WatchToEarnAdReady += {this, &AnswerEventsHeard::OnWatchToEarnReady};
        PlayFab::LuckyWheelAdReady += {this, &AnswerEventsHeard::OnLuckyWheelReady};
        PlayFab::OnShowroomInventoryChanged += {this, &AnswerEventsHeard::OnShowroom};
        PlayFab::OnRewardAdInventoryChanged += {this, &AnswerEventsHeard::OnRewardAdInventory};
        PlayFab::OnOnlinePlayer += {this, &AnswerEventsHeard::OnOnlinePlayer};
        PlayFab::OnMultiplayerCharacter += {this, &AnswerEventsHeard::OnMultiplayerCharacter};
        PlayFab::OnMultiplayerTruck += {this, &AnswerEventsHeard::OnMultiplayerTruck};
        PlayFab::OnSignalRConnection += {this, &AnswerEventsHeard::OnSignalRConnection};
        PlayFab::OnFriendSearchAccountInfo += {this, &AnswerEventsHeard::OnFriendSearch};
        // The three kinds of failure keep separate texts, "error", "functionError" and
        // "contextError(...)", so a test can tell which path reported it.
        PlayFab::OnPlayFabError += {this, &AnswerEventsHeard::OnError};
        PlayFab::OnPlayFabFunctionError += {this, &AnswerEventsHeard::OnFunctionError};
        PlayFab::OnPlayFabFunctionContextError += {this, &AnswerEventsHeard::OnContextError};
    }
    // Removal names the same object and method pair that was added, since that pair is what
    // identifies the subscription.
    void OnDisabled() override {
        using namespace Jov::Events;
        PlayFab::WaitingProcessClose -= {this, &AnswerEventsHeard::OnClose};
        PlayFab::OnVirtualCurrencyChanged -= {this, &AnswerEventsHeard::OnBalances};
        PlayFab::OnCustomizeInventoryChanged -= {this, &AnswerEventsHeard::OnCustomize};
        PlayFab::OnTruckUpgradeInventoryChanged -= {this, &AnswerEventsHeard::OnTruckUpgrade};
        PlayFab::MyTrucksUpgraded -= {this, &AnswerEventsHeard::OnUpgraded};
        UIMenu::ShowMyTrucksUpgradePanel -= {this, &AnswerEventsHeard::OnUpgradePanel};
        PlayFab::OnEventComplete -= {this, &AnswerEventsHeard::OnEventComplete};
        PlayFab::OnViolationCheck -= {this, &AnswerEventsHeard::OnViolationCheck};
        PlayFab::OnDailyLoginRewardClaimed -= {this, &AnswerEventsHeard::OnDailyLogin};
        PlayFab::OnVIPChanged -= {this, &AnswerEventsHeard::OnVip};
        PlayFab::OnRewardAd -= {this, &AnswerEventsHeard::OnRewardAd};
        PlayFab::WatchToEarnAdReady -= {this, &AnswerEventsHeard::OnWatchToEarnReady};
        PlayFab::LuckyWheelAdReady -= {this, &AnswerEventsHeard::OnLuckyWheelReady};
        PlayFab::OnShowroomInventoryChanged -= {this, &AnswerEventsHeard::OnShowroom};
        PlayFab::OnRewardAdInventoryChanged -= {this, &AnswerEventsHeard::OnRewardAdInventory};
        PlayFab::OnOnlinePlayer -= {this, &AnswerEventsHeard::OnOnlinePlayer};
        PlayFab::OnMultiplayerCharacter -= {this, &AnswerEventsHeard::OnMultiplayerCharacter};
        PlayFab::OnMultiplayerTruck -= {this, &AnswerEventsHeard::OnMultiplayerTruck};
        PlayFab::OnSignalRConnection -= {this, &AnswerEventsHeard::OnSignalRConnection};
        PlayFab::OnFriendSearchAccountInfo -= {this, &AnswerEventsHeard::OnFriendSearch};
        PlayFab::OnPlayFabError -= {this, &AnswerEventsHeard::OnError};
        PlayFab::OnPlayFabFunctionError -= {this, &AnswerEventsHeard::OnFunctionError};
        PlayFab::OnPlayFabFunctionContextError -= {this, &AnswerEventsHeard::OnContextError};
    }

    // Compares the whole text, argument included: after one "close(false)", counting
    // "close(false)" gives 1 but counting "close" gives 0.
    int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }
    // The calls heard from `from` on, for one answer's order.
    std::vector<std::string> Since(std::size_t from) const {
        // The start is clamped to the size of the list: with 5 calls, 3 gives the last two, while
        // 9 becomes 5 and gives an empty list instead of an iterator past the end. The result is a
        // copy, so events heard later do not change it.
        return {calls.begin() + static_cast<std::ptrdiff_t>(std::min(from, calls.size())), calls.end()};
    }

    // Called inside OnEventComplete, to see the caches as the screens see them then.
    std::function<void()> onEventComplete;

private:
    // The flag is part of the text, so closing with true and closing with false are counted
    // separately.
    void OnClose(bool flag) { calls.push_back(flag ? "close(true)" : "close(false)"); }
    void OnBalances() { calls.push_back("balances"); }
    void OnCustomize() { calls.push_back("customize"); }
    void OnTruckUpgrade() { calls.push_back("truckUpgrade"); }
    void OnUpgraded(MAVO3::Server::Domain::Models::UpgradeType kind) {
        calls.push_back("upgraded(" + std::string(MAVO3::Server::Domain::Models::ModelEnum::Name(kind)) + ")");
    }
    void OnUpgradePanel() { calls.push_back("upgradePanel"); }
    // The entry is added before the hook runs, so a hook that reads the list finds "eventComplete"
    // as its last entry. The hook is optional and is tested first, because calling an empty
    // std::function throws.
    void OnEventComplete() {
        calls.push_back("eventComplete");
        if (onEventComplete) onEventComplete();
    }
    // The event passes a reference, and push_back copies it, so later changes to the sender's
    // object do not reach the record.
    void OnViolationCheck(MAVO3::Server::Domain::Models::ViolationCount& increments) {
        calls.push_back("violationCheck");
        violations.push_back(increments);
    }
    void OnDailyLogin() { calls.push_back("dailyLogin"); }
    void OnVip() { calls.push_back("vip"); }
    // A placement without a name is recorded as "rewardAd()" rather than failing on the empty
    // optional.
    void OnRewardAd(MAVO3::Server::Domain::Models::AdPlacementData& placement) {
        calls.push_back("rewardAd(" + placement.PlacementName.value_or("") + ")");
    }
    void OnWatchToEarnReady() { calls.push_back("watchToEarnReady"); }
    void OnLuckyWheelReady() { calls.push_back("luckyWheelReady"); }
    void OnShowroom() { calls.push_back("showroom"); }
    void OnRewardAdInventory() { calls.push_back("rewardAdInventory"); }
    // The text holds only the number of players, and the stored list is replaced each time. After
    // an event with 2 players and then one with none, the texts are "onlinePlayer(2)" and
    // "onlinePlayer(0)", and the stored list is empty.
    void OnOnlinePlayer(std::vector<TorvenNet_::Management::Lobby::Runtime::RuntimePlayer>& players) {
        calls.push_back("onlinePlayer(" + std::to_string(players.size()) + ")");
        onlinePlayers = players;
    }
    // Only the id is kept; the character itself is dropped, so its contents have to be checked
    // elsewhere.
    void OnMultiplayerCharacter(const std::string& playFabId, MAVO3::Server::Domain::Models::MultiplayerCharacter&) {
        calls.push_back("multiplayerCharacter(" + playFabId + ")");
    }
    // The second string is left out of the text, so a test that compares entries does not depend
    // on it.
    void OnSignalRConnection(const std::string& url, const std::string&) { calls.push_back("signalRConnection(" + url + ")"); }
    void OnMultiplayerTruck(const std::string& playFabId, MAVO3::Server::Domain::Models::MultiplayerTruck&) {
        calls.push_back("multiplayerTruck(" + playFabId + ")");
    }
    void OnFriendSearch() { calls.push_back("friendSearch"); }
    // Records only that an error came, not which one.
    void OnError(platform::backend::PlayFabError&) { calls.push_back("error"); }
    void OnFunctionError(platform::backend::FunctionExecutionError&) { calls.push_back("functionError"); }
    // The error type goes into the text by name, so different refusals can be told apart in the
    // list.
    void OnContextError(MAVO3::Server::Domain::Models::AzureFunctionError& error) {
        calls.push_back("contextError(" + std::string(MAVO3::Server::Domain::Models::ModelEnum::Name(error.ErrorType)) + ")");
    }
};

}  // namespace backend_testing
