// The set-up calls that follow a purchase or a grant, over the local service: a truck's factory parts, a
// spin ticket's uses and a pro pack, each with the events the screens wait for.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/PF_Azure.h"
#include "backend/PlayFabManager.h"
#include "backend/support/FunctionFixture.h"
#include "core/events/groups/PlayFab.h"
#include "engine/GameObject.h"
#include "models/inventory/InventoryLuckySpinData.h"
#include "models/inventory/InventoryPaint.h"
#include "models/inventory/InventoryTruckData.h"
#include "models/json/ModelEnum.h"

namespace {

namespace M = MAVO3::Server::Domain::Models;
using backend_testing::SeedContent;
using platform::backend::ItemInstance;

// The prices are written into the seed's stores and also passed to each purchase, so the price
// offered and the price listed cannot drift apart.
constexpr const char* kTicket = "zanvo_lucky_spin_20";
constexpr const char* kProPack = "zanvo_pro_pack";
constexpr std::uint32_t kTicketPrice = 10, kProPackPrice = 50;  // DM, in the test seed

// Writes the events down as strings in the order they arrive, so a test can compare a whole
// sequence at once, arguments included. It subscribes when enabled and must drop the same handlers
// when disabled, or the static events would keep links to it.
class SetUpHeard : public engine::Component {
public:
    std::vector<std::string> calls;

    void OnEnabled() override {
        Jov::Events::PlayFab::WaitingProcessClose += {this, &SetUpHeard::OnClose};
        Jov::Events::PlayFab::OnVirtualCurrencyChanged += {this, &SetUpHeard::OnBalances};
        Jov::Events::PlayFab::OnShowroomInventoryChanged += {this, &SetUpHeard::OnShowroom};
        Jov::Events::PlayFab::OnPurchasedTruck += {this, &SetUpHeard::OnPurchasedTruck};
        Jov::Events::PlayFab::OnPlayFabFunctionContextError += {this, &SetUpHeard::OnContextError};
    }
    void OnDisabled() override {
        Jov::Events::PlayFab::WaitingProcessClose -= {this, &SetUpHeard::OnClose};
        Jov::Events::PlayFab::OnVirtualCurrencyChanged -= {this, &SetUpHeard::OnBalances};
        Jov::Events::PlayFab::OnShowroomInventoryChanged -= {this, &SetUpHeard::OnShowroom};
        Jov::Events::PlayFab::OnPurchasedTruck -= {this, &SetUpHeard::OnPurchasedTruck};
        Jov::Events::PlayFab::OnPlayFabFunctionContextError -= {this, &SetUpHeard::OnContextError};
    }
    void OnClose(bool flag) { calls.push_back(flag ? "close(true)" : "close(false)"); }
    void OnBalances() { calls.push_back("balances"); }
    void OnShowroom() { calls.push_back("showroom"); }
    void OnPurchasedTruck(const std::string& itemId) { calls.push_back("purchasedTruck(" + itemId + ")"); }
    // Keeps the name of the error type in the string, though the refusal test looks only at the
    // "contextError(" prefix and so does not depend on the type.
    void OnContextError(M::AzureFunctionError& error) {
        calls.push_back("contextError(" + std::string(M::ModelEnum::Name(error.ErrorType)) + ")");
    }
    int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }
};

class AfterStepTest : public backend_testing::FunctionFixture {
protected:
    // Builds a signed-in player over an edited seed. The seed is installed first, then the
    // recorder and the manager share one object and get a step, and only after that does the
    // sign-in run and the balances get set.
    void SetUp() override {
        Install([](SeedContent& seed) {
            // Two uses per ticket: the ticket test expects this number on the ticket it sets up,
            // and it differs from the single use left on the older one.
            for (auto& item : seed.catalogue)
                if (item.itemId == kTicket) item.customData["UsageCount"] = 2;
            for (auto& store : seed.stores) {
                if (store.storeId == "store_lucky_spin") store.items.front().prices = {{"DM", kTicketPrice}};
                if (store.storeId == "store_pro_pack") store.items.front().prices = {{"DM", kProPackPrice}};
            }
        });
        engine::GameObject& root = *NewObject("Backend");
        heard = root.Add<SetUpHeard>();
        manager = root.Add<Jov::PlayFabManager>();
        Step();
        SignIn("set-up-player");
        SetBalance("CM", 100000000);
        SetBalance("DM", 1000);
    }

    // Purchases directly through the SDK, past the manager, so the client's cache knows nothing of
    // the item until a test maps it. A failed purchase is recorded and returns an empty instance,
    // so front() is not called on an empty list.
    ItemInstance Buy(const std::string& itemId, const std::string& storeId, const std::string& currency,
                     std::uint32_t price) {
        platform::backend::PurchaseItemRequest request{itemId, currency, price, "main", storeId};
        auto bought = Sdk<platform::backend::PurchaseItemRequest, platform::backend::PurchaseItemResult>("PurchaseItem", request);
        EXPECT_EQ(bought.Items.size(), 1u) << itemId;
        return bought.Items.empty() ? ItemInstance{} : bought.Items.front();
    }
    // The first `count` trucks the seed sells for cash, bought and read into the cache.
    std::vector<ItemInstance> BuyTrucks(std::size_t count) {
        std::vector<ItemInstance> trucks;
        for (const auto& store : service().seed().stores)
            for (const auto& entry : store.items) {
                const auto* item = service().seed().FindItem(entry.itemId);
                // Only the first listed price counts, and it must be in CM. Once enough trucks are
                // bought, the remaining entries are skipped rather than the loops left. A seed
                // with too few trucks yields a shorter list, which is why callers assert the size.
                if (trucks.size() == count || !item || item->itemClass != "Truck" || entry.prices.empty() ||
                    entry.prices[0].code != "CM")
                    continue;
                trucks.push_back(Buy(entry.itemId, store.storeId, "CM", static_cast<std::uint32_t>(entry.prices[0].amount)));
            }
        // Puts the bought trucks into the cache, where the set-up answers later look for them by
        // instance id.
        manager->pfInventory.MapInventory(trucks);
        return trucks;
    }
    // Each successful set-up ends with "close(false)", so counting those tells how many have
    // finished. The three extra steps let a stray late event show up in the exact comparisons. A
    // failed ASSERT here leaves only this helper, and the test goes on.
    void RunUntilClosed(int closes) {
        ASSERT_TRUE(StepUntil([&] { return heard->Count("close(false)") >= closes; }));
        Step(3);
    }
    void ExpectCachedBalancesAreTheServices() {
        EXPECT_EQ(manager->pfInventory.virtualCurrency->CashCount, BalanceOf("CM"));
        EXPECT_EQ(manager->pfInventory.virtualCurrency->DiamondCount, BalanceOf("DM"));
    }

    SetUpHeard* heard = nullptr;
    Jov::PlayFabManager* manager = nullptr;
};

TEST_F(AfterStepTest, EachTruckSetUpFitsItsTruckAndAnnouncesItsOwnItemId) {
    const auto trucks = BuyTrucks(2);
    ASSERT_EQ(trucks.size(), 2u);
    ASSERT_NE(trucks[0].ItemId, trucks[1].ItemId);
    // Zero is deliberately wrong: the balance check at the end can pass only if an answer
    // overwrote it.
    manager->pfInventory.virtualCurrency->CashCount = 0;  // stale: the answers' balances replace it

    // Both set-ups start before either is answered, which is why the two "close(true)" entries
    // come first. Each answer must then announce its own truck's item id; keeping just the latest
    // request would announce the second truck twice.
    for (const auto& truck : trucks) manager->pfAzure.SetTruckDataDefault(truck.ItemInstanceId, truck.ItemId);
    RunUntilClosed(2);

    EXPECT_EQ(heard->calls, (std::vector<std::string>{
                                "close(true)", "close(true)",
                                "purchasedTruck(" + trucks[0].ItemId + ")", "showroom", "balances", "close(false)",
                                "purchasedTruck(" + trucks[1].ItemId + ")", "showroom", "balances", "close(false)"}));
    ExpectCachedBalancesAreTheServices();
    // Read from the service and paired with the cached trucks by position, so both lists have to
    // keep the order of purchase.
    const auto fitted = ItemsOfClass("Truck");
    ASSERT_EQ(manager->pfInventory.truckList.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const auto& cached = manager->pfInventory.truckList[i];
        ASSERT_TRUE(cached->inventoryTruckData);
        // A truck without custom data gives null, which the assertion below turns into a clean
        // failure before the id is dereferenced.
        const std::string* paint = fitted[i].CustomData ? fitted[i].CustomData->Find("Paint") : nullptr;
        ASSERT_TRUE(paint) << "the factory paint is fitted";
        EXPECT_EQ(cached->inventoryTruckData->PaintInstanceId, *paint);
        const auto& paints = manager->pfInventory.paintList;
        // The id on the truck is not enough on its own: the paint it names must also be among the
        // cached paints.
        EXPECT_TRUE(std::any_of(paints.begin(), paints.end(), [&](const auto& p) { return p->ItemInstanceId == *paint; }))
            << "the fitted paint is owned in the cache";
    }
}

TEST_F(AfterStepTest, ATicketSetUpSetsTheUsesOfThatTicketNotOfTheFirstOwned) {
    const auto older = Buy(kTicket, "store_lucky_spin", "DM", kTicketPrice);
    const auto bought = Buy(kTicket, "store_lucky_spin", "DM", kTicketPrice);
    // The two tickets share an item id and differ only by instance id, with the older one first. A
    // set-up that searched by item id would hit the wrong ticket.
    manager->pfInventory.MapInventory({older, bought});
    auto& tickets = manager->pfInventory.luckySpinList;
    ASSERT_EQ(tickets.size(), 2u);
    // Gives each ticket a data object of its own, so writing to one cannot show through the other.
    for (auto& ticket : tickets) ticket->InventoryLuckySpinData = std::make_shared<M::InventoryLuckySpinData>();
    tickets[0]->InventoryLuckySpinData->RemainingUsage = 1;  // the older ticket, one spin left

    manager->pfAzure.SetLuckySpinDefault(bought.ItemInstanceId, kTicket);
    RunUntilClosed(1);

    EXPECT_EQ(heard->calls, (std::vector<std::string>{"close(true)", "balances", "close(false)"}));
    // The older ticket keeps its one spin and the bought one gets the seeded two; a mix-up would
    // show here as 2 on the first.
    EXPECT_EQ(tickets[0]->InventoryLuckySpinData->RemainingUsage, 1);
    EXPECT_EQ(tickets[1]->InventoryLuckySpinData->RemainingUsage, 2);
    ExpectCachedBalancesAreTheServices();
}

TEST_F(AfterStepTest, AProPackSetUpShowsTheBalancesThePackBrought) {
    const auto pack = Buy(kProPack, "store_pro_pack", "DM", kProPackPrice);
    // Puts the cache back to the balance before the 50 DM were spent, so it is stale until the
    // set-up's answer replaces it.
    manager->pfInventory.virtualCurrency->DiamondCount = 1000;  // as before the purchase

    manager->pfAzure.ProPackDefault(pack.ItemInstanceId, kProPack);
    RunUntilClosed(1);

    EXPECT_EQ(heard->calls, (std::vector<std::string>{"close(true)", "balances", "close(false)"}));
    ExpectCachedBalancesAreTheServices();
    // Rules out the case where the service's own balance happens to be 1000, in which the
    // comparison above would pass without any update.
    EXPECT_NE(manager->pfInventory.virtualCurrency->DiamondCount, 1000);
}

TEST_F(AfterStepTest, ARefusedSetUpChangesNothingAndAnnouncesNoPurchase) {
    const auto trucks = BuyTrucks(1);
    ASSERT_EQ(trucks.size(), 1u);
    // Kept to compare after all three refusals: the truck must still hold the data it had before
    // the first one.
    const auto dataBefore = manager->pfInventory.truckList[0]->inventoryTruckData;
    struct Case {
        const char* what;
        std::function<void()> call;
    };
    // Each call breaks the match between function, instance and item in another way: a truck's
    // instance with a ticket's item id, a truck given to the ticket function, and an instance id
    // the player does not own.
    const std::vector<Case> cases{
        {"a truck set-up naming another item", [&] { manager->pfAzure.SetTruckDataDefault(trucks[0].ItemInstanceId, kTicket); }},
        {"a ticket set-up for a truck", [&] { manager->pfAzure.SetLuckySpinDefault(trucks[0].ItemInstanceId, trucks[0].ItemId); }},
        {"a pro-pack set-up for nothing owned", [&] { manager->pfAzure.ProPackDefault("0000000000000000", kProPack); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, so the two expected events belong to this call alone.
        heard->calls.clear();
        c.call();
        // A refusal gives exactly two events, the opening "close(true)" and the context error,
        // with no "close(false)" and no purchase. Waiting for two and then stepping on catches any
        // third.
        ASSERT_TRUE(StepUntil([&] { return heard->calls.size() >= 2; }));
        Step(3);
        ASSERT_EQ(heard->calls.size(), 2u);
        EXPECT_EQ(heard->calls[0], "close(true)");
        // rfind with position 0 can match only at the start, which makes this a prefix test.
        EXPECT_EQ(heard->calls[1].rfind("contextError(", 0), 0u) << heard->calls[1];
    }
    EXPECT_EQ(manager->pfInventory.truckList[0]->inventoryTruckData, dataBefore);
}

}  // namespace
