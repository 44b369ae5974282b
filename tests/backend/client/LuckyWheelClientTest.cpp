// The lucky-wheel calls of the backend client over the local service: the prize tables, the draw and the
// use of a spin ticket, as the game's caches and screens see them.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "backend/PF_Azure.h"
#include "backend/PlayFabManager.h"
#include "backend/support/FunctionFixture.h"
#include "core/events/groups/PlayFab.h"
#include "core/events/groups/UICommon.h"
#include "engine/GameObject.h"
#include "models/economy/EconomyLucky.h"
#include "models/economy/EconomyLuckyData.h"
#include "models/inventory/InventoryLuckySpinData.h"
#include "models/inventory/InventoryTruck.h"
#include "models/inventory/InventoryTruckData.h"
#include "models/json/ModelEnum.h"

namespace {

namespace M = MAVO3::Server::Domain::Models;
using backend_testing::SeedContent;

constexpr const char* kWheelTicket = "zanvo_lucky_spin_20";
constexpr const char* kMainTable = "lucky_wheel_table_main";
constexpr const char* kBigTruck = "truck_mercedes_axor_classic_009";
constexpr const char* kBigTruckSlice = "truck_mercedes_axor_classic_009_bundle";
// SetUp adds this table to the seed with a single slice, so a draw from it has one possible result
// and a test can name the prize beforehand.
constexpr const char* kTruckOnlyTable = "test_wheel_truck_only";
constexpr std::uint32_t kWheelTicketPrice = 10;  // DM, in the test seed

// What the lucky-wheel screen and the overlay are told, in order.
class WheelHeard : public engine::Component {
public:
    // Holds one text per event, in the order raised and with the argument written in, so that a
    // test can compare a whole sequence at once.
    std::vector<std::string> calls;

    // The handlers are bound to this object's address, so each subscription made here has its
    // matching removal in OnDisabled. A new event needs a line in both, or it would still call the
    // component after it is gone.
    void OnEnabled() override {
        Jov::Events::PlayFab::WaitingProcessClose += {this, &WheelHeard::OnClose};
        Jov::Events::PlayFab::WaitingProcessFull += {this, &WheelHeard::OnFull};
        Jov::Events::PlayFab::OnVirtualCurrencyChanged += {this, &WheelHeard::OnBalances};
        Jov::Events::PlayFab::OnPlayFabFunctionContextError += {this, &WheelHeard::OnContextError};
        Jov::Events::UICommon::OnFreeSpin += {this, &WheelHeard::OnFreeSpin};
        Jov::Events::UICommon::OnLuckySpinModify += {this, &WheelHeard::OnSpinModify};
    }
    void OnDisabled() override {
        Jov::Events::PlayFab::WaitingProcessClose -= {this, &WheelHeard::OnClose};
        Jov::Events::PlayFab::WaitingProcessFull -= {this, &WheelHeard::OnFull};
        Jov::Events::PlayFab::OnVirtualCurrencyChanged -= {this, &WheelHeard::OnBalances};
        Jov::Events::PlayFab::OnPlayFabFunctionContextError -= {this, &WheelHeard::OnContextError};
        Jov::Events::UICommon::OnFreeSpin -= {this, &WheelHeard::OnFreeSpin};
        Jov::Events::UICommon::OnLuckySpinModify -= {this, &WheelHeard::OnSpinModify};
    }
    void OnClose(bool flag) { calls.push_back(flag ? "close(true)" : "close(false)"); }
    void OnFull() { calls.push_back("full"); }
    void OnBalances() { calls.push_back("balances"); }
    void OnContextError(M::AzureFunctionError& error) {
        calls.push_back("contextError(" + std::string(M::ModelEnum::Name(error.ErrorType)) + ")");
    }
    // Samples the truck cache at the moment the prize is announced. A truck added after this event
    // would not be counted, which is how the order of the two is checked.
    void OnFreeSpin(const std::string& itemId) {
        calls.push_back("freeSpin");
        wonItemIds.push_back(itemId);
        trucksWhenShown = Jov::PlayFabManager::Instance->pfInventory.truckList.size();
    }
    void OnSpinModify() { calls.push_back("spinModify"); }

    // Clearing `calls` between two draws leaves this list alone, so it gathers the prizes of the
    // whole test.
    std::vector<std::string> wonItemIds;
    std::size_t trucksWhenShown = 0;
    int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }
};

class LuckyWheelClientTest : public backend_testing::FunctionFixture {
protected:
    // Content goes in first, then the components, then the player. The manager's Init is not
    // called, so no start-up fills the client's caches: the catalogue is read and stored by hand
    // here, and each test adds the wheel entries and tickets it needs.
    void SetUp() override {
        // Tickets of two uses, sold for diamonds so the test can buy them.
        Install([](SeedContent& seed) {
            // Two uses let one test show both outcomes: the first draw leaves 2 - 1 = 1, the
            // second takes the ticket to 0 and out of the inventory.
            for (auto& item : seed.catalogue)
                if (item.itemId == kWheelTicket) item.customData["UsageCount"] = 2;
            // The price is set by position, so the ticket has to be the first item of this store.
            // It replaces the whole price list, and BuyTicket offers the same constant.
            for (auto& store : seed.stores)
                if (store.storeId == "store_lucky_spin") store.items.front().prices = {{"DM", kWheelTicketPrice}};
            // A second wheel whose only prize is the big truck.
            seed.dropTables.push_back({kTruckOnlyTable, kBigTruck, {{kBigTruckSlice, 1}}});
            // The wheel ties the new table to the catalogue: its bundle names nothing but the
            // table, and store_lucky then lists the item without a price.
            platform::backend::service::CatalogueItem wheel;
            wheel.itemId = "test_truck_wheel";
            wheel.itemClass = "LuckyWheel";
            wheel.displayName = "Truck Wheel";
            wheel.customData = nullptr;
            wheel.bundle = platform::backend::service::CatalogueBundle{{}, {}, {kTruckOnlyTable}};
            seed.catalogue.push_back(wheel);
            for (auto& store : seed.stores)
                if (store.storeId == "store_lucky") store.items.push_back({"test_truck_wheel", {}});
        });
        engine::GameObject& root = *NewObject("Backend");
        heard = root.Add<WheelHeard>();
        manager = root.Add<Jov::PlayFabManager>();
        Step();
        SignIn("wheel-player");
        SetBalance("DM", 1000);
        auto catalogue = Sdk<platform::backend::GetCatalogItemsRequest, platform::backend::GetCatalogItemsResult>(
            "GetCatalogItems", {"main"});
        // The drop-table answer takes its prizes from this cached catalogue, so it has to be
        // filled before a test asks for the tables.
        manager->pfEconomy.currentCatalog = catalogue.Items;
    }

    // The entry returned is the same object the cache holds, so a test sees through it what an
    // answer writes there. The purchase item stays the main wheel's for both tables; the table id
    // is what differs.
    std::shared_ptr<M::EconomyLucky<M::IEconomyItem>> AddWheelEntry(const std::string& tableId) {
        auto entry = std::make_shared<M::EconomyLucky<M::IEconomyItem>>();
        entry->PurchaseItemId = "lucky_wheel_main";
        auto data = std::make_shared<M::EconomyLuckyData>();
        data->TableId = tableId;
        entry->SetData(data);
        manager->pfEconomy.luckyList.push_back(entry);
        return entry;
    }

    // Buys straight through the SDK, past the client: the ticket is on the service, but the
    // client's cache does not have it until ReadTickets runs. A purchase that brings no item gives
    // an empty id instead of failing here.
    std::string BuyTicket() {
        platform::backend::PurchaseItemRequest request{kWheelTicket, "DM", kWheelTicketPrice, "main", "store_lucky_spin"};
        auto bought = Sdk<platform::backend::PurchaseItemRequest, platform::backend::PurchaseItemResult>("PurchaseItem", request);
        return bought.Items.empty() ? std::string() : bought.Items.front().ItemInstanceId;
    }
    // The client's tickets as the inventory read would map them.
    void ReadTickets() { manager->pfInventory.MapInventory(ItemsOfClass("LuckyWheelSpin")); }
    // A ticket without data gives -1, which cannot be mistaken for a count of 0, and an index past
    // the end throws instead of reading outside the list.
    int CachedUses(std::size_t index) {
        const auto& ticket = manager->pfInventory.luckySpinList.at(index);
        return ticket->InventoryLuckySpinData ? ticket->InventoryLuckySpinData->RemainingUsage : -1;
    }
    // Runs a call until the overlay has closed `closes` times (each answer closes it once).
    void RunUntilClosed(int closes) {
        // A time-out ends this helper and not the calling test, whose checks still run. The count
        // starts at the last clearing of `calls`, and the three further steps let an unexpected
        // late event show up in the list.
        ASSERT_TRUE(StepUntil([&] { return heard->Count("close(false)") >= closes; }));
        Step(3);
    }

    WheelHeard* heard = nullptr;
    Jov::PlayFabManager* manager = nullptr;
};

TEST_F(LuckyWheelClientTest, TheDropTableAnswerFillsThePrizesOfTheFirstEntryWithThatTable) {
    const auto first = AddWheelEntry(kMainTable);
    const auto sameTable = AddWheelEntry(kMainTable);
    // Entries whose catalogue item names no table: left out of the request instead of spoiling it.
    const auto noData = std::make_shared<M::EconomyLucky<M::IEconomyItem>>(M::Text("lucky_other"), M::Map<std::uint32_t>{});
    const auto noTable = std::make_shared<M::EconomyLucky<M::IEconomyItem>>();
    manager->pfEconomy.luckyList.push_back(noData);
    manager->pfEconomy.luckyList.push_back(noTable);

    manager->pfAzure.LuckyDropTable();
    RunUntilClosed(1);

    // Four entries are in the list, yet the overlay closes with false once: the tables are asked
    // for in one call.
    EXPECT_EQ(heard->calls, (std::vector<std::string>{"close(true)", "close(false)"}));
    EXPECT_EQ(first->economyLuckyData->BigRewardItemId, kBigTruck);
    // Asserted, not just expected, because the next check reads through the optional.
    ASSERT_TRUE(first->DropTableItemList.has_value());
    EXPECT_FALSE(first->DropTableItemList->empty()) << "the table's prizes are mapped from the catalogue";
    EXPECT_TRUE(sameTable->DropTableItemList->empty()) << "a shared table fills only the first entry";
    EXPECT_EQ(sameTable->economyLuckyData->BigRewardItemId, "");
    EXPECT_TRUE(noData->DropTableItemList->empty());
    EXPECT_TRUE(noTable->DropTableItemList->empty());
}

// One GrantLuckyItem leads to two calls: the draw, and then, set off by its answer, the use of one
// spin of the first cached ticket.
TEST_F(LuckyWheelClientTest, ADrawAnnouncesThePrizeAndUsesASpinOfTheFirstTicketOnly) {
    AddWheelEntry(kMainTable);
    const std::string firstTicket = BuyTicket(), secondTicket = BuyTicket();
    ReadTickets();
    ASSERT_EQ(manager->pfInventory.luckySpinList.size(), 2u);
    // Read from the cache instead of written as 2, so the later checks show that this ticket did
    // not change, whatever count it began with.
    const int secondUses = CachedUses(1);

    manager->pfAzure.GrantLuckyItem();
    RunUntilClosed(2);  // the draw's answer, then the usage answer
    // The first four belong to the draw and the last three to the usage answer. The prize is
    // announced before the balances, and the usage change starts after the draw has closed the
    // overlay.
    EXPECT_EQ(heard->calls, (std::vector<std::string>{"full", "freeSpin", "balances", "close(false)", "spinModify",
                                                      "balances", "close(false)"}));
    ASSERT_EQ(heard->wonItemIds.size(), 1u);
    EXPECT_FALSE(heard->wonItemIds[0].empty());
    EXPECT_EQ(CachedUses(0), 1);
    EXPECT_EQ(CachedUses(1), secondUses);
    // Whatever the prize, the cached balances are the service's.
    EXPECT_EQ(manager->pfInventory.virtualCurrency->CashCount, BalanceOf("CM"));
    EXPECT_EQ(manager->pfInventory.virtualCurrency->DiamondCount, BalanceOf("DM"));
    EXPECT_EQ(manager->pfInventory.virtualCurrency->TruckCoinCount, BalanceOf("TC"));

    // The second draw uses the first ticket up: that ticket leaves the cache, the other one stays.
    heard->calls.clear();
    manager->pfAzure.GrantLuckyItem();
    // `calls` was emptied, so the closes are counted from zero again and two more answers are
    // awaited.
    RunUntilClosed(2);
    EXPECT_EQ(heard->Count("spinModify"), 1);
    ASSERT_EQ(manager->pfInventory.luckySpinList.size(), 1u);
    // The size alone would not tell which ticket went; the id shows that the used-up one was
    // removed.
    EXPECT_EQ(manager->pfInventory.luckySpinList[0]->ItemInstanceId, secondTicket);
    EXPECT_EQ(CachedUses(0), secondUses);
    // The same result is checked on the service, so the cache did not drop a ticket that the
    // player still owns.
    const auto held = ItemsOfClass("LuckyWheelSpin");
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(held[0].ItemInstanceId, secondTicket);
    // Had both purchases returned one shared instance, the id checks above would prove nothing.
    EXPECT_NE(firstTicket, secondTicket);
}

TEST_F(LuckyWheelClientTest, AWonTruckIsOwnedWithItsDataBeforeThePrizeIsShown) {
    AddWheelEntry(kTruckOnlyTable);
    BuyTicket();
    ReadTickets();

    manager->pfAzure.GrantLuckyItem();
    RunUntilClosed(2);

    // The event carries the id of the slice, the bundle, while the item owned afterwards is the
    // truck that came out of it.
    EXPECT_EQ(heard->wonItemIds, (std::vector<std::string>{kBigTruckSlice}));
    // The cache ends with one truck, and it was already there when the prize was announced.
    EXPECT_EQ(heard->trucksWhenShown, 1u);
    const auto owned = ItemsOfClass("Truck");
    ASSERT_EQ(owned.size(), 1u);
    ASSERT_EQ(manager->pfInventory.truckList.size(), 1u);
    const auto& truck = manager->pfInventory.truckList[0];
    EXPECT_EQ(truck->ItemId, owned[0].ItemId);
    EXPECT_EQ(truck->ItemInstanceId, owned[0].ItemInstanceId);
    ASSERT_TRUE(truck->inventoryTruckData);
    // A missing paint gives a null pointer, so it has to be asserted before it is read for the
    // comparison.
    const std::string* paint = owned[0].CustomData ? owned[0].CustomData->Find("Paint") : nullptr;
    ASSERT_TRUE(paint) << "the won truck comes with its factory paint";
    EXPECT_EQ(truck->inventoryTruckData->PaintInstanceId, *paint);
}

TEST_F(LuckyWheelClientTest, ADrawThatCannotBeMadeOrIsRefusedWinsNothingAndUsesNoSpin) {
    // The three flags set up the client's wheel entry, the ticket on the service and the ticket in
    // the cache independently, and `calls` is the full list expected.
    struct Case {
        const char* what;
        bool wheelEntry;
        bool ticketOnService;
        bool ticketInCache;
        std::vector<std::string> calls;
    };
    // The cases stop at three different points: before anything is sent, at the service's answer,
    // and after a successful draw.
    const std::vector<Case> cases{
        // No entry to draw from: nothing is sent, the overlay closes and the error is reported.
        {"no lucky-wheel entry", false, true, true, {"close(false)", "contextError(NULL_ERROR)"}},
        // The service refuses: no prize is shown and no use is asked for.
        {"no ticket owned", true, false, false, {"full", "contextError(NOT_ALLOWED)"}},
        // The draw is made, but the cache holds no ticket to name: no usage call follows.
        {"no ticket in the cache", true, true, false, {"full", "freeSpin", "balances", "close(false)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // BuyTicket pays in diamonds, so the price has to be set in this content too. The two-use
        // change and the truck wheel of SetUp are left out, as no case depends on them.
        Install([](SeedContent& seed) {
            for (auto& store : seed.stores)
                if (store.storeId == "store_lucky_spin") store.items.front().prices = {{"DM", kWheelTicketPrice}};
        });
        // A player of its own for each case, so tickets bought in an earlier one are not owned
        // here.
        SignIn(std::string("refused-") + c.what);
        SetBalance("DM", 1000);
        // The manager is the same throughout the loop and its lists would carry over from the case
        // before, so they are emptied by hand.
        manager->pfEconomy.luckyList.clear();
        manager->pfInventory.luckySpinList.clear();
        if (c.wheelEntry) AddWheelEntry(kMainTable);
        if (c.ticketOnService) BuyTicket();
        if (c.ticketInCache) ReadTickets();
        const auto usesBefore = ItemsOfClass("LuckyWheelSpin");
        heard->calls.clear();

        manager->pfAzure.GrantLuckyItem();
        // A fixed number of steps, not RunUntilClosed: the refused draw does not close the
        // overlay, and waiting for that would time out.
        Step(10);
        EXPECT_EQ(heard->calls, c.calls);
        // The uses are compared just for the case that sends nothing; the two cases with an entry
        // are judged by their events.
        if (c.wheelEntry) continue;
        const auto usesAfter = ItemsOfClass("LuckyWheelSpin");
        ASSERT_EQ(usesAfter.size(), usesBefore.size());
        for (std::size_t i = 0; i < usesAfter.size(); ++i)
            EXPECT_EQ(*usesAfter[i].CustomData, *usesBefore[i].CustomData) << "no call reached the service";
    }
}

TEST_F(LuckyWheelClientTest, AUsageAnswerSetsTheTicketsUsesAndTheBalancesAndAnEmptyIdSendsNothing) {
    const std::string ticket = BuyTicket();
    ReadTickets();
    manager->pfInventory.virtualCurrency->DiamondCount = 0;  // stale: the answer's balances replace it

    // The second argument is a change and not a new value: 2 + (-1) leaves 1.
    manager->pfAzure.ModifyItemUsage(ticket, -1);
    RunUntilClosed(1);
    EXPECT_EQ(heard->calls, (std::vector<std::string>{"spinModify", "balances", "close(false)"}));
    EXPECT_EQ(CachedUses(0), 1) << "two uses of a new ticket, one used";
    // The service holds 1000 - 10 = 990 diamonds after the purchase, so the 0 written above would
    // show if it had stayed.
    EXPECT_EQ(manager->pfInventory.virtualCurrency->DiamondCount, BalanceOf("DM"));

    heard->calls.clear();
    manager->pfAzure.ModifyItemUsage("", -1);
    Step(10);
    EXPECT_TRUE(heard->calls.empty()) << "an empty id names no ticket: nothing is sent";
}

}  // namespace
