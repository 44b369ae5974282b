/*
 * Turns backend answers into the player's balances and typed item lists, and checks the result by
 * three routes. Init sends the start-up read to the local service and becomes ready frames later;
 * the mapping calls take hand-built items or balances and work at once; a truck data answer
 * updates one owned truck and adds its parts. TruckControl links the last two by raising an event
 * for a truck without part data. Item instance ids tie it together: they decide whether a record
 * is added or an existing one is updated.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/PF_Inventory.h"
#include "backend/support/FunctionFixture.h"
#include "core/events/groups/PlayFab.h"
#include "engine/GameObject.h"
#include "models/inventory/InventoryTruckData.h"
#include "platform/backend/sdk/PlayFabApi.h"

namespace {

namespace M = MAVO3::Server::Domain::Models;
using platform::backend::ItemInstance;
using platform::backend::OrderedTable;

// Keeps the truck ids from the repair event in order and counts errors, so a test can tell one
// report from several.
class InventoryHeard : public engine::Component {
public:
    std::vector<std::string> repairs;
    int errors = 0;

    void OnEnabled() override {
        Jov::Events::PlayFab::TruckDataControl += {this, &InventoryHeard::OnRepair};
        Jov::Events::PlayFab::OnPlayFabError += {this, &InventoryHeard::OnError};
    }
    void OnDisabled() override {
        Jov::Events::PlayFab::TruckDataControl -= {this, &InventoryHeard::OnRepair};
        Jov::Events::PlayFab::OnPlayFabError -= {this, &InventoryHeard::OnError};
    }
    void OnRepair(const std::string& id) { repairs.push_back(id); }
    void OnError(platform::backend::PlayFabError&) { ++errors; }
};

// Names are derived from the class: "Truck" gives the item id "Truck_item" and the display name
// "Truck name". Leaving customData out gives an item with no table at all, which differs from
// passing an empty table.
ItemInstance Instance(const std::string& itemClass, const std::string& instanceId,
                      std::optional<OrderedTable<std::string>> customData = std::nullopt) {
    ItemInstance item;
    item.ItemId = itemClass + "_item";
    item.ItemInstanceId = instanceId;
    item.ItemClass = itemClass;
    item.DisplayName = itemClass + " name";
    item.CustomData = std::move(customData);
    return item;
}

// Truck custom data as the backend stores it: the fitted part of each slot under the slot's name.
OrderedTable<std::string> TruckData(const std::string& paintId, const std::string& rimId) {
    // An empty id leaves its slot out instead of storing an empty string, so TruckData("", "") is
    // a table that exists but has no entries.
    OrderedTable<std::string> table;
    if (!paintId.empty()) table.entries.emplace_back("Paint", paintId);
    if (!rimId.empty()) table.entries.emplace_back("RimFrontLine", rimId);
    return table;
}

class InventoryTest : public backend_testing::FunctionFixture {
protected:
    // Called just by the tests that look at events, and before the action under test. The frame
    // lets the listener subscribe first; an event raised earlier would be lost.
    InventoryHeard* Listen() {
        heard = NewObject("Heard")->Add<InventoryHeard>();
        Step();
        return heard;
    }
    // Used on its own with no manager behind it, which is why Init is given a null pointer in
    // these tests.
    Jov::PF_Inventory inventory;
    InventoryHeard* heard = nullptr;
};

TEST_F(InventoryTest, TheStartUpReadMapsBalancesAndItemsOfThePlayer) {
    Listen();
    SignIn("inventory-device");
    SetBalance("CM", 500);
    SetBalance("DM", 20);
    SetBalance("TC", 7);
    // Own at least one truck: buy the first truck a store sells for cash.
    bool bought = false;
    for (const auto& store : service().seed().stores) {
        for (const auto& entry : store.items) {
            const auto* item = service().seed().FindItem(entry.itemId);
            // The order of the conditions matters: an unknown item and an empty price list are
            // ruled out before itemClass and prices[0] are read. Once a purchase has worked,
            // bought skips everything that follows.
            if (bought || !item || item->itemClass != "Truck" || entry.prices.empty() || entry.prices[0].code != "CM")
                continue;
            // The balance is set to exactly the price, so the purchase is affordable whatever the
            // seed charges.
            SetBalance("CM", entry.prices[0].amount);
            platform::backend::PurchaseItemRequest request;
            request.ItemId = entry.itemId;
            request.Currency = "CM";
            request.Price = static_cast<std::uint32_t>(entry.prices[0].amount);
            request.CatalogueVersion = service().seed().config.catalogueVersion;
            request.StoreId = store.storeId;
            // Set from the items that came back, so a purchase that grants nothing lets the loop
            // go on to the next truck.
            bought = !Sdk<platform::backend::PurchaseItemRequest, platform::backend::PurchaseItemResult>("PurchaseItem", request)
                          .Items.empty();
        }
    }
    ASSERT_TRUE(bought) << "the seed sells a truck for cash";
    // Paying for the truck used up the cash balance, so the expected 500 is put back before the
    // read.
    SetBalance("CM", 500);
    // The expected trucks are asked from the service instead of being written down, so the test
    // holds for any seed. The loop further down also requires the same order.
    const auto trucks = ItemsOfClass("Truck");
    ASSERT_FALSE(trucks.empty());
    inventory.Init(nullptr);
    // Init merely starts the read. Readiness comes with the answer, which needs frames to arrive.
    EXPECT_FALSE(inventory.IsInitialized());
    ASSERT_TRUE(StepUntil([&] { return inventory.IsInitialized(); }));
    EXPECT_EQ(inventory.virtualCurrency->CashCount, 500);
    EXPECT_EQ(inventory.virtualCurrency->DiamondCount, 20);
    EXPECT_EQ(inventory.virtualCurrency->TruckCoinCount, 7);
    ASSERT_EQ(inventory.truckList.size(), trucks.size());
    for (std::size_t i = 0; i < trucks.size(); ++i)
        EXPECT_EQ(inventory.truckList[i]->ItemInstanceId, trucks[i].ItemInstanceId);
    EXPECT_EQ(heard->errors, 0);
}

TEST_F(InventoryTest, AFailedReadRaisesTheErrorAndLeavesThePartNotReady) {
    Listen();
    inventory.Init(nullptr);  // not signed in: the service refuses
    ASSERT_TRUE(StepUntil([&] { return heard->errors == 1; }));
    // Extra frames after the error, so that a readiness flag set late would still be caught.
    Step(5);
    EXPECT_FALSE(inventory.IsInitialized());
}

// XX is ignored and the absent TC ends as 0, so a mapping always describes the three known
// balances.
TEST_F(InventoryTest, BalancesTakeKnownCodesOnlyAndAMissingCodeIsZero) {
    EXPECT_EQ(inventory.virtualCurrency->CashCount, 0) << "zero balances before any read, never no record";
    // Kept to compare the identity of the record, not its numbers: mapping must put a new record
    // in place and not overwrite this one.
    const auto before = inventory.virtualCurrency;
    inventory.MapVirtualCurrency(M::OrderedMap<int>{{"CM", 500}, {"XX", 9}, {"DM", 20}});
    EXPECT_NE(inventory.virtualCurrency, before) << "a new record, so a kept old one is not changed";
    EXPECT_EQ(inventory.virtualCurrency->CashCount, 500);
    EXPECT_EQ(inventory.virtualCurrency->DiamondCount, 20);
    EXPECT_EQ(inventory.virtualCurrency->TruckCoinCount, 0);
}

TEST_F(InventoryTest, EachItemClassGoesToItsListAndOtherClassesAreSkipped) {
    struct Case {
        // A function and not a number, because the table is built while the lists are still empty
        // and the sizes are read after the mapping.
        const char* itemClass;
        std::function<std::size_t()> size;
    };
    auto& v = inventory;
    const std::vector<Case> cases{
        {"Character", [&] { return v.characterList.size(); }}, {"Truck", [&] { return v.truckList.size(); }},
        {"Paint", [&] { return v.paintList.size(); }}, {"RimFrontLine", [&] { return v.rimFrontLineList.size(); }},
        {"AccessoryConsole", [&] { return v.accessoryConsoleList.size(); }},
        {"AccessoryWindow", [&] { return v.accessoryWindowList.size(); }},
        {"AccessoryLeftWindow", [&] { return v.accessoryLeftWindowList.size(); }},
        {"AccessoryWindshield", [&] { return v.accessoryWindshieldList.size(); }},
        {"AccessoryFan", [&] { return v.accessoryFanList.size(); }},
        {"AccessoryEmoji", [&] { return v.accessoryEmojiList.size(); }},
        {"WindowTint", [&] { return v.windowTintList.size(); }}, {"Vinyl", [&] { return v.vinylList.size(); }},
        {"BarBull", [&] { return v.barBullList.size(); }}, {"BodyKit", [&] { return v.bodyKitList.size(); }},
        {"Horn", [&] { return v.hornList.size(); }}, {"Led", [&] { return v.ledList.size(); }},
        {"Interior", [&] { return v.interiorList.size(); }},
        {"BoostNoAds", [&] { return v.inventoryBoostNoAdsList.size(); }},
        {"LuckyWheelSpin", [&] { return v.luckySpinList.size(); }},
        {"SpecialOffer", [&] { return v.inventorySpecialOfferList.size(); }},
        {"ProPack", [&] { return v.inventoryProPackList.size(); }}, {"House", [&] { return v.houseList.size(); }},
        {"Weapon", [&] { return v.weaponList.size(); }},
    };
    std::vector<ItemInstance> items;
    for (const Case& c : cases) items.push_back(Instance(c.itemClass, std::string("i-") + c.itemClass));
    // Two items that belong to no list: one differs from "Truck" in case alone, the other has an
    // unknown class. A size of 1 for every listed class shows that neither slipped in.
    items.push_back(Instance("truck", "i-lower"));
    items.push_back(Instance("Pet", "i-pet"));
    inventory.MapInventory(items);
    for (const Case& c : cases) EXPECT_EQ(c.size(), 1u) << c.itemClass;
    EXPECT_EQ(inventory.truckList.front()->ItemInstanceId, "i-Truck") << "the class is matched case-sensitively";
}

TEST_F(InventoryTest, ATruckIsBuiltFromItsCustomDataAndARepeatedInstanceIsNotAddedTwice) {
    inventory.MapInventory({Instance("Truck", "t1", TruckData("p1", "r1"))});
    // Holds the same record as the list, so the later checks can tell an update in place from a
    // replacement. Code that keeps a truck across a second read relies on this.
    const auto kept = inventory.truckList.at(0);
    ASSERT_TRUE(kept->inventoryTruckData);
    EXPECT_EQ(kept->inventoryTruckData->PaintInstanceId, "p1");

    // The repeated t1 brings a new paint and t2 brings no custom data. The list grows to two and
    // not three, and t2 is listed although nothing is known about its parts.
    inventory.MapInventory({Instance("Truck", "t1", TruckData("p2", "r1")), Instance("Truck", "t2")});
    ASSERT_EQ(inventory.truckList.size(), 2u);
    EXPECT_EQ(inventory.truckList[0], kept) << "the held record is updated in place";
    EXPECT_EQ(kept->inventoryTruckData->PaintInstanceId, "p2");
}

TEST_F(InventoryTest, OnlyTheFirstTruckWithoutPartDataIsReportedAndItStaysInTheList) {
    Listen();
    // Three states of part data: "ok" has a paint and no rim, which is enough; "bare1" has an
    // empty table; "bare2" has none. The last two both lack data, but one call reports just the
    // first.
    inventory.MapInventory({Instance("Truck", "ok", TruckData("p", "")), Instance("Truck", "bare1", TruckData("", "")),
                            Instance("Truck", "bare2")});
    inventory.TruckControl();
    EXPECT_EQ(heard->repairs, std::vector<std::string>{"bare1"});
    EXPECT_EQ(inventory.truckList.size(), 3u) << "a truck under repair is still owned until its answer arrives";
}

// The answer sets a paint and a horn and leaves its other parts null. A null part must be skipped,
// so those lists stay empty. The truck itself is found by ItemInstanceId and gets the new part
// data.
TEST_F(InventoryTest, ATruckDataAnswerUpdatesTheTruckAndAddsItsPartsOnly) {
    inventory.MapInventory({Instance("Truck", "t1", TruckData("", ""))});
    M::TruckDataResponse answer;
    answer.ItemInstanceId = "t1";
    answer.inventoryTruckData = std::make_shared<M::InventoryTruckData>();
    answer.inventoryTruckData->PaintInstanceId = "p9";
    answer.paint = std::make_shared<M::InventoryPaint>();
    answer.paint->ItemInstanceId = "p9";
    answer.horn = std::make_shared<M::InventoryHorn>();
    answer.horn->ItemInstanceId = "h9";
    inventory.InventoryTruckDataResponse(answer);
    inventory.InventoryTruckDataResponse(answer);  // the same answer twice adds nothing twice

    EXPECT_EQ(inventory.truckList.at(0)->inventoryTruckData->PaintInstanceId, "p9");
    ASSERT_EQ(inventory.paintList.size(), 1u);
    EXPECT_EQ(inventory.paintList[0]->ItemInstanceId, "p9");
    ASSERT_EQ(inventory.hornList.size(), 1u);
    EXPECT_TRUE(inventory.rimFrontLineList.empty() && inventory.ledList.empty() && inventory.vinylList.empty());

    answer.ItemInstanceId = "not-owned";
    answer.paint->ItemInstanceId = "p10";
    inventory.InventoryTruckDataResponse(answer);
    EXPECT_EQ(inventory.paintList.size(), 1u) << "an answer for a truck not owned changes nothing";
}

}  // namespace
