// The truck calls of the backend client over the local service: customisation carts, the six upgrades, the
// stance and the repair of a truck without part data, as the garage's caches and screens see them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/CustomizeRequestMapping.h"
#include "backend/PlayFabManager.h"
#include "backend/TruckCustomizeDataRequestHelper.h"
#include "backend/support/AnswerEventsHeard.h"
#include "backend/support/FunctionFixture.h"
#include "backend/support/PlayerClientFixture.h"
#include "core/events/groups/UIMenu.h"
#include "core/gameplay/GameplayManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "liveops/IAPManager.h"
#include "models/customize/CustomizeDataRequest.h"
#include "models/customize/CustomizeInventoryDataRequest.h"
#include "models/customize/CustomizeInventoryShop.h"
#include "models/customize/CustomizeInventoryVinylData.h"
#include "models/customize/CustomizePaintData.h"
#include "models/customize/CustomizePurchaseShop.h"
#include "models/customize/CustomizePurchaseShopPaintData.h"
#include "models/customize/CustomizePurchaseShopVinylData.h"
#include "models/economy/EconomyBodyKit.h"
#include "models/economy/EconomyHorn.h"
#include "models/economy/EconomyItem.h"
#include "models/economy/EconomyPaint.h"
#include "models/economy/EconomyPaintData.h"
#include "models/economy/EconomyRimFrontLine.h"
#include "models/economy/EconomyVinyl.h"
#include "models/inventory/InventoryHorn.h"
#include "models/inventory/InventoryTruck.h"
#include "models/inventory/InventoryTruckData.h"
#include "models/json/ModelJson.h"
#include "models/profile/ProfileGeneral.h"

namespace {

namespace M = MAVO3::Server::Domain::Models;
using backend_testing::Json;
using backend_testing::SeedContent;
using platform::backend::PlayFabSdk;
using Calls = std::vector<std::string>;

// A store entry as the catalogue part builds it: one item of the kind, priced in one currency.
template <class Kind>
std::shared_ptr<M::EconomyItem<Kind>> StoreEntry(const std::string& itemId, const std::string& code, std::uint32_t amount) {
    // One price in one currency decides the entry's way: RM sends it to the store basket, CM
    // leaves it in the cart for the buy call.
    M::OrderedMap<std::uint32_t> prices;
    prices.Set(code, amount);
    auto entry = std::make_shared<M::EconomyItem<Kind>>(itemId, prices);
    entry->AddEconomyItem(std::make_shared<Kind>(itemId));
    return entry;
}

std::shared_ptr<M::CustomizePurchaseShopPaintData> PaintEntry(const std::string& itemId, M::PaintType finish) {
    auto item = std::make_shared<M::EconomyPaint>(itemId);
    auto data = std::make_shared<M::EconomyPaintData>();
    // The finish sits in the item's data, not in the cart entry, so the mapping has to look it up
    // through the economy item.
    data->PaintType = finish;
    item->SetData(itemId, data);
    M::OrderedMap<std::uint32_t> prices;
    // Priced in cash, so a cart of these paints goes to the backend.
    prices.Set("CM", 1000);
    auto entry = std::make_shared<M::CustomizePurchaseShopPaintData>();
    entry->economyItem = std::make_shared<M::EconomyItem<M::EconomyPaint>>(itemId, prices);
    entry->economyItem->AddEconomyItem(item);
    entry->FullBodyColor = "112233";
    return entry;
}

// The stance is open to every player here, so it needs no pro pack bought with real money.
class TruckCallsTest : public backend_testing::PlayerClientFixture {
protected:
    TruckCallsTest() : PlayerClientFixture([](SeedContent& seed) { seed.config.stanceRequiresProPack = false; }) {}

    platform::backend::ItemInstance Buy(const std::string& itemId, const std::string& storeId, std::uint32_t cash) {
        // Buys straight from the service, past the client's carts. The client's lists do not know
        // the item until the test passes the result to MapInventory.
        platform::backend::PurchaseItemRequest request{itemId, "CM", cash, "main", storeId};
        auto bought = Sdk<platform::backend::PurchaseItemRequest, platform::backend::PurchaseItemResult>("PurchaseItem", request);
        EXPECT_EQ(bought.Items.size(), 1u) << itemId;
        // The expectation above does not stop the helper, so an empty answer yields a blank
        // instance; calling front on an empty list would be undefined.
        return bought.Items.empty() ? platform::backend::ItemInstance{} : bought.Items.front();
    }
};

TEST_F(TruckCallsTest, ABuyCartHandsRealMoneyToTheStoreAndBuysTheRestAtTheStoresPrice) {
    M::CustomizePurchaseShop cart;
    auto rim = std::make_shared<M::CustomizePurchaseShopRimData<M::EconomyItem<M::EconomyRimFrontLine>>>();
    rim->economyItem = StoreEntry<M::EconomyRimFrontLine>("rim_front_line_004", "RM", 299);
    cart.rimFrontLineList->push_back(rim);
    cart.hornList->push_back(StoreEntry<M::EconomyHorn>("horn_001", "CM", 2000));

    ::TruckCustomizeDataRequestHelper::TruckCustomizeDataIAP(cart);
    // The split moves the rim's id into the basket and takes its entry out of the cart. If it
    // stayed, the buy call would ask the backend for it as well.
    EXPECT_EQ(store->customizeToBuyList, std::vector<std::string>{"rim_front_line_004"});
    EXPECT_TRUE(cart.rimFrontLineList->empty());
    ASSERT_EQ(cart.hornList->size(), 1u) << "a part priced in cash stays for the buy call";

    std::vector<std::string> logged;
    // The sink writes into the local vector, so it has to be removed before the test ends.
    const int sink = engine::Log::AddSink([&](const std::string& line, const std::string&, engine::LogType) { logged.push_back(line); });
    const std::size_t horns = manager->pfInventory.hornList.size();
    const auto cash = static_cast<int>(BalanceOf("CM"));
    EXPECT_EQ(Answered([&] { Jov::Events::UIMenu::BuyAndUseCustomizePurchaseShop.Call(cart); }),
              (Calls{"customize", "balances", "close(false)"}));
    engine::Log::RemoveSink(sink);
    ASSERT_EQ(manager->pfInventory.hornList.size(), horns + 1);
    // The call buys and fits in one go: the truck's horn is the instance that was just added to
    // the list.
    EXPECT_EQ(Truck()->inventoryTruckData->HornInstanceId, manager->pfInventory.hornList.back()->ItemInstanceId);
    EXPECT_EQ(Cash(), cash - 2000);
    // The client's own balance and the service's must agree after the purchase; a client that only
    // subtracted on its own account could drift from it.
    EXPECT_EQ(Cash(), BalanceOf("CM"));
    for (const std::string& line : logged) EXPECT_EQ(line.find(Ticket()), std::string::npos) << "the session ticket was logged";

    // A cart that names its own lower price buys nothing: the price is the store's.
    M::CustomizePurchaseShop cheap;
    // The cart offers 1 for the horn. The backend refuses the whole call, so neither the horn list
    // nor the cash changes.
    cheap.hornList->push_back(StoreEntry<M::EconomyHorn>("horn_002", "CM", 1));
    EXPECT_EQ(Answered([&] { Jov::Events::UIMenu::BuyAndUseCustomizePurchaseShop.Call(cheap); }),
              (Calls{"contextError(NOT_ALLOWED)"}));
    EXPECT_EQ(manager->pfInventory.hornList.size(), horns + 1);
    EXPECT_EQ(Cash(), cash - 2000);
}

TEST_F(TruckCallsTest, TheStoreBasketKeepsTheGaragesSlotOrder) {
    M::CustomizePurchaseShop cart;
    // Filled as vinyl, body kit, horn, while the basket expects body kit, vinyl, horn: the order
    // comes from the slots and not from the order of adding.
    auto vinyl = std::make_shared<M::CustomizePurchaseShopVinylData>();
    vinyl->economyItem = StoreEntry<M::EconomyVinyl>("vinyl_rm", "RM", 199);
    cart.vinylList->push_back(vinyl);
    auto bodyKit = std::make_shared<M::CustomizePurchaseShopEconomyBodyKitData<M::EconomyItem<M::EconomyBodyKit>>>();
    bodyKit->economyItem = StoreEntry<M::EconomyBodyKit>("body_kit_002", "RM", 499);
    cart.bodyKitList->push_back(bodyKit);
    cart.hornList->push_back(StoreEntry<M::EconomyHorn>("horn_rm", "RM", 99));

    ::TruckCustomizeDataRequestHelper::TruckCustomizeDataIAP(cart);
    EXPECT_EQ(store->customizeToBuyList, (std::vector<std::string>{"body_kit_002", "vinyl_rm", "horn_rm"}));
    EXPECT_TRUE(cart.IsEmpty());
    // With all three parts moved to the store nothing is left to buy, and an empty cart sends no
    // request.
    EXPECT_EQ(Sent([&] { Jov::Events::UIMenu::BuyAndUseCustomizePurchaseShop.Call(cart); }), 0);
}

TEST_F(TruckCallsTest, PaintsBumpTheCounterOncePerCartAndNoSelectedTruckSendsNothing) {
    M::CustomizePurchaseShop cart;
    cart.paintList->push_back(PaintEntry("paint_ffffff_solid_015", M::PaintType::Solid));
    cart.paintList->push_back(PaintEntry("paint_1a1a1a_solid_000", M::PaintType::Solid));
    // The counter is kept under the truck's instance id and does not exist before the first paint,
    // which is why the first use can be told apart from none.
    ASSERT_FALSE(engine::Prefs::Has(truckId));
    EXPECT_EQ(Sent([&] { Jov::Events::UIMenu::BuyAndUseCustomizePurchaseShop.Call(cart); }), 1);
    // Two paints went in, yet the value is 0. Counting per paint would have stored 1.
    EXPECT_EQ(engine::Prefs::GetInt(truckId, -1), 0) << "one use, stored as 0";
    // Lets the answer to the first cart arrive before the selection is changed, so that it cannot
    // interfere with the checks below.
    Settle();

    manager->pfProfile.profileGeneral->SelectedTruckInstanceId = "";
    EXPECT_EQ(Sent([&] { Jov::Events::UIMenu::BuyAndUseCustomizePurchaseShop.Call(cart); }), 0);
    M::CustomizeInventoryShop equip;
    // Any horn will do, even a blank one. The cart only has to be non-empty, so that the missing
    // truck is the reason nothing is sent.
    equip.hornList->push_back(manager->pfInventory.hornList.empty() ? std::make_shared<M::InventoryHorn>()
                                                                    : manager->pfInventory.hornList.front());
    EXPECT_EQ(Sent([&] { Jov::Events::UIMenu::UseCustomizeInventoryShop.Call(equip); }), 0);
    // Still 0 after the refused carts: the paints in the second attempt did not raise the old
    // truck's counter either.
    EXPECT_EQ(engine::Prefs::GetInt(truckId, -1), 0);
    EXPECT_FALSE(engine::Prefs::Has("")) << "a cart for no truck counts no paint use";
}

TEST_F(TruckCallsTest, TheBuyListTakesTheCataloguePaintsFinishAndLeavesRealMoneyOut) {
    const struct {
        M::PaintType finish;
        bool metallic;
    } cases[] = {{M::PaintType::Solid, false}, {M::PaintType::Matte, false}, {M::PaintType::Metallic, true}};
    for (const auto& c : cases) {
        M::CustomizePurchaseShop cart;
        cart.paintList->push_back(PaintEntry("paint_x", c.finish));
        // Calls the mapping directly, without an event or a request, so the fields can be checked
        // as they would be sent.
        const auto list = Jov::PF::BuyListOf(cart);
        ASSERT_EQ(list->paintList->size(), 1u);
        const auto& paint = *list->paintList->front();
        // The three finishes shrink to one flag: Metallic sets it, Solid and Matte both leave it
        // false.
        EXPECT_EQ(paint.IsMetallic, c.metallic) << M::ModelEnum::Name(c.finish);
        EXPECT_EQ(paint.ItemId, "paint_x");
        EXPECT_EQ(paint.FullBodyColor, "112233");
        ASSERT_TRUE(paint.JovCurrency);
        // The amount is the 1000 CM from the entry's price map, carried over as a currency object.
        EXPECT_EQ(paint.JovCurrency->Amount, 1000u);
    }
}

TEST_F(TruckCallsTest, AnEquipCartWithOnlyAVinylSendsItsWholeRecordAndTheAnswerFitsIt) {
    const auto bought = Buy("vinyl_000", "store_vinyl", 500);
    // Puts the bought vinyl into the client's own list, from which the equip cart must take it.
    manager->pfInventory.MapInventory({bought});
    ASSERT_FALSE(manager->pfInventory.vinylList.empty());
    auto cartVinyl = std::make_shared<M::CustomizeInventoryVinylData>();
    cartVinyl->InventoryVinyl = manager->pfInventory.vinylList.back();
    cartVinyl->ColorHexCode = "00FF00";
    M::CustomizeInventoryShop cart;
    cart.vinylList->push_back(cartVinyl);

    // Written and parsed again, so the checks see the JSON that would go out and not the objects
    // behind it.
    const Json sent = Json::parse(M::ModelJson::Write(*Jov::PF::EquipListOf(cart)));
    ASSERT_EQ(sent.size(), 15u);
    // All fifteen lists must be there as arrays, the unused ones empty. A null or a missing key
    // fails here.
    for (const auto& [key, list] : sent.items()) {
        ASSERT_TRUE(list.is_array()) << key;
        EXPECT_EQ(list.size(), key == "vinylList" ? 1u : 0u) << key;
    }
    EXPECT_EQ(sent["vinylList"][0]["InventoryVinyl"]["ItemInstanceId"], bought.ItemInstanceId);
    EXPECT_EQ(sent["vinylList"][0]["InventoryVinyl"]["ItemId"], "vinyl_000");
    EXPECT_EQ(sent["vinylList"][0]["ColorHexCode"], "00FF00");

    EXPECT_EQ(Answered([&] { Jov::Events::UIMenu::UseCustomizeInventoryShop.Call(cart); }),
              (Calls{"customize", "balances", "close(false)"}));
    // The truck carries the instance bought above, so the backend accepted the owned item and did
    // not create another.
    EXPECT_EQ(Truck()->inventoryTruckData->VinylInstanceId, bought.ItemInstanceId);
}

TEST_F(TruckCallsTest, EachUpgradeRaisesItsOwnLevelAndKindAndTheFuelTankIsTheNitroLevel) {
    using Level = int M::InventoryTruckData::*;
    // Each row ties the event to the kind that is announced and to the level it must raise. The
    // level is a member pointer, so one loop body can read six different fields.
    const struct {
        void (*raise)();
        const char* kind;
        Level level;
    } rows[] = {
        {[] { Jov::Events::UIMenu::MyTrucksEngineUpgrade.Call(); }, "Engine", &M::InventoryTruckData::EngineLevel},
        {[] { Jov::Events::UIMenu::MyTrucksTurboUpgrade.Call(); }, "Turbo", &M::InventoryTruckData::TurboLevel},
        {[] { Jov::Events::UIMenu::MyTrucksTireUpgrade.Call(); }, "Tire", &M::InventoryTruckData::TireLevel},
        {[] { Jov::Events::UIMenu::MyTrucksGearboxUpgrade.Call(); }, "Gearbox", &M::InventoryTruckData::GearboxLevel},
        {[] { Jov::Events::UIMenu::MyTrucksSuspensionUpgrade.Call(); }, "Suspension", &M::InventoryTruckData::SuspensionLevel},
        {[] { Jov::Events::UIMenu::MyTrucksFuelTankUpgrade.Call(); }, "FuelTank", &M::InventoryTruckData::NitroLevel},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(Answered(row.raise),
                  (Calls{"upgradePanel", "upgraded(" + std::string(row.kind) + ")", "truckUpgrade", "balances", "close(false)"}))
            << row.kind;
        // The levels start at 0. An earlier upgrade that also raised this row's field would leave
        // 2 here, so the exact 1 guards against mixed-up kinds.
        EXPECT_EQ((*Truck()->inventoryTruckData).*row.level, 1) << row.kind;
    }
    EXPECT_EQ(Cash(), BalanceOf("CM"));
}

TEST_F(TruckCallsTest, AnUpgradeAtTheTopIsRefusedAndAStanceAnswerIsNoUpgrade) {
    const auto engine = [] { Jov::Events::UIMenu::MyTrucksEngineUpgrade.Call(); };
    // Brings the engine to level 4, one below the top. The cash is noted after these four, so the
    // difference below is the price of the fifth alone.
    for (int level = 1; level <= 4; ++level) Answered(engine);
    ASSERT_EQ(Truck()->inventoryTruckData->EngineLevel, 4);
    const int cash = Cash();
    Answered(engine);
    EXPECT_EQ(Truck()->inventoryTruckData->EngineLevel, 5);
    EXPECT_EQ(Cash(), cash - 405000) << "the fifth level's price in the shipped upgrade rules";

    // Level 5 is the last. The sixth request ends with an error event, and neither the level nor
    // the cash moves.
    EXPECT_EQ(Answered(engine), (Calls{"contextError(NOT_ALLOWED)"}));
    EXPECT_EQ(Truck()->inventoryTruckData->EngineLevel, 5);
    EXPECT_EQ(Cash(), cash - 405000);

    // The list has no upgradePanel and no upgraded entry: a stance change comes back as truck data
    // but must not show the upgrade screen.
    EXPECT_EQ(Answered([] { Jov::Events::UIMenu::TruckTuningStanceData.Call("0.12", "-3"); }),
              (Calls{"truckUpgrade", "balances", "close(false)"}));
    // The height is stored as text. Comparing it as a number accepts another spelling of the same
    // value, such as 0.120.
    EXPECT_EQ(std::stod(Truck()->inventoryTruckData->TuningStanceHeight.value_or("0")), 0.12);
    EXPECT_EQ(Cash(), cash - 405000 - 2000) << "the stance price";
}

TEST_F(TruckCallsTest, ATruckWithoutPartDataIsRepairedInPlaceAndSelected) {
    // Bought straight from the store, the truck arrives without part data, which is the state the
    // repair is for.
    const auto bought = Buy("truck_hyundai_trago_003", "store_truck", 25000);
    manager->pfInventory.MapInventory({bought});
    // Keeps hold of the record as a garage screen would. The repair has to fill this object, since
    // a new one in the list would leave such holders with the bare truck.
    const auto held = Truck(bought.ItemInstanceId);
    ASSERT_TRUE(held);
    // Marks the place in the event list, so that only what follows the read is compared.
    const std::size_t from = heard->calls.size();

    manager->pfInventory.GetInventory();  // the read finds the bare truck and asks for its repair
    Settle();
    EXPECT_EQ(heard->Since(from), (Calls{"balances", "close(false)"}));
    // Found exactly once: the repaired truck takes the place of the bare one and is not added
    // beside it.
    EXPECT_EQ(std::count_if(manager->pfInventory.truckList.begin(), manager->pfInventory.truckList.end(),
                            [&](const auto& truck) { return truck->ItemInstanceId == bought.ItemInstanceId; }),
              1);
    ASSERT_TRUE(held->inventoryTruckData);
    const std::string paint = held->inventoryTruckData->PaintInstanceId.value_or("");
    EXPECT_FALSE(paint.empty()) << "the record others hold shows the factory parts";
    EXPECT_FALSE(held->inventoryTruckData->RimFrontLineInstanceId.value_or("").empty());
    // The fitted paint must also be in the paint list, or the truck would refer to a part the
    // client does not know as owned.
    EXPECT_TRUE(std::any_of(manager->pfInventory.paintList.begin(), manager->pfInventory.paintList.end(),
                            [&](const auto& owned) { return owned->ItemInstanceId == paint; }));
    // The repair also makes this truck the selected one, so later cart and upgrade calls would
    // apply to it.
    EXPECT_EQ(manager->pfProfile.profileGeneral->SelectedTruckInstanceId, bought.ItemInstanceId);
}

}  // namespace
