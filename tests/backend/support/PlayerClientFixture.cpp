/*
 * Signs a player in over the local service and leaves the client's profile and inventory caches
 * filled before a test body runs. Requests are answered while frames are pumped, so setup settles
 * after each request whose result the next lines read. Answered and Sent both wrap a command, but
 * only Answered waits for it. Truck and Cash read the client's caches, while Ran asks the
 * service's database.
 */
#include "backend/support/PlayerClientFixture.h"

#include "core/gameplay/GameplayManager.h"
#include "engine/GameObject.h"
#include "models/inventory/InventoryVirtualCurrency.h"
#include "models/profile/ProfileGeneral.h"
#include "platform/backend/service/Database.h"

namespace backend_testing {

using platform::backend::PlayFabSdk;

void PlayerClientFixture::SetUp() {
    Install(editSeed_);
    engine::GameObject& root = *NewObject("Backend");
    heard = root.Add<AnswerEventsHeard>();
    store = root.Add<Jov::IAPManager>();
    root.Add<Jov::GameplayManager>();
    manager = root.Add<Jov::PlayFabManager>();
    Step();
    playerId = SignIn("client-player");
    // The sign-in part keeps the session the way a login through it would.
    manager->pfAuthentication.AuthenticationContext = PlayFabSdk::Current().AuthenticationContext();
    manager->pfAzure.CreateProfile();
    Settle();
    truckId = manager->pfProfile.profileGeneral->SelectedTruckInstanceId.value_or("");
    ASSERT_FALSE(truckId.empty());
    manager->pfInventory.GetInventory();
    Settle();
    ASSERT_TRUE(Truck());
    SetBalance("CM", 1000000);
    SetBalance("DM", 10000);
}

void PlayerClientFixture::Settle() { ASSERT_TRUE(StepUntil([] { return PlayFabSdk::Current().PendingCount() == 0; })); }

PlayerClientFixture::Calls PlayerClientFixture::Answered(const std::function<void()>& raise) {
    // The list length before the command marks where its events begin: with 3 already heard,
    // Since(3) leaves those out.
    const std::size_t from = heard->calls.size();
    raise();
    Settle();
    return heard->Since(from);
}

int PlayerClientFixture::Sent(const std::function<void()>& raise) {
    // The count is a running total, so the difference is the command's own share: 5 before and 7
    // after gives 2.
    const int before = PlayFabSdk::Current().CallCount("ExecuteFunction");
    raise();
    return PlayFabSdk::Current().CallCount("ExecuteFunction") - before;
}

std::shared_ptr<MAVO3::Server::Domain::Models::InventoryTruck> PlayerClientFixture::Truck(const std::string& instanceId) const {
    const std::string id = instanceId.empty() ? truckId : instanceId;
    // Null entries are skipped, and an id that matches no cached truck gives null.
    for (const auto& truck : manager->pfInventory.truckList)
        if (truck && truck->ItemInstanceId == id) return truck;
    return nullptr;
}

int PlayerClientFixture::Cash() const { return manager->pfInventory.virtualCurrency->CashCount; }

int PlayerClientFixture::Ran(const std::string& function) {
    auto count = service().db().Prepare("SELECT COUNT(*) FROM player_events WHERE player_id = ? AND name = ?");
    count.BindAll(playerId, function);
    return count.Step() ? static_cast<int>(count.Int(0)) : 0;
}

}  // namespace backend_testing
