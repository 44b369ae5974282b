#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/physics/WheelCollider.h"
#include "engine/rendering/Material.h"
#include "models/customize/CustomizeInventoryShop.h"
#include "models/customize/CustomizePurchaseShop.h"
#include "models/customize/CustomizePurchaseShopInteriorData.h"
#include "models/customize/CustomizePurchaseShopPaintData.h"
#include "models/inventory/InventoryAccessoryWindow.h"
#include "models/inventory/InventoryAccessoryWindshield.h"
#include "models/inventory/InventoryBarBull.h"
#include "models/inventory/InventoryPaint.h"
#include "models/inventory/InventoryPaintData.h"
#include "models/inventory/InventoryRimFrontLine.h"
#include "models/inventory/InventoryRimFrontLineData.h"
#include "world/CustomizeFixture.h"
#include "world/SpawnFailure.h"

namespace spawn_walks_test {

namespace M = MAVO3::Server::Domain::Models;
using engine::Color;
using Jov::TruckPool;

Color Hex(const std::string& hex) {
    Color parsed;
    EXPECT_TRUE(Color::TryParseHtmlString("#" + hex, parsed));
    return parsed;
}

class SpawnCustomizeWalksTest : public world_testing::CustomizeFixture {
protected:
    // An owned truck of the model wearing a red custom paint, rim 001 in green, a window and a windshield
    // accessory and bull bar 001.
    std::shared_ptr<M::InventoryTruck> DressedTruck() {
        Jov::PF_Inventory& parts = backend->pfInventory;
        auto truck = OwnTruck("truck_1");
        M::InventoryTruckData& data = *truck->inventoryTruckData;
        auto paint = Own<M::InventoryPaint>(parts.paintList, "paint_white", "paint_1");
        paint->inventoryPaintData->IsMetallic = false;
        paint->inventoryPaintData->FullBodyColor = "FF0000";
        data.PaintInstanceId = "paint_1";
        Own<M::InventoryRimFrontLine>(parts.rimFrontLineList, "rim_front_line_001", "rim_1")
            ->inventoryRimFrontLineData->ColorHexCode = "00FF00";
        data.RimFrontLineInstanceId = "rim_1";
        Own<M::InventoryAccessoryWindow>(parts.accessoryWindowList, "accessory_window_001", "window_1");
        data.AccessoryWindowInstanceId = "window_1";
        Own<M::InventoryAccessoryWindshield>(parts.accessoryWindshieldList, "accessory_windshield_000", "shield_1");
        data.AccessoryWindshieldInstanceId = "shield_1";
        Own<M::InventoryBarBull>(parts.barBullList, "bar_bull_001", "bar_1");
        data.BarBullInstanceId = "bar_1";
        return truck;
    }

    Color RimColor(const TruckPool& tp) { return tp.TruckProperties->rimMaterial->color(); }
    Color BodyColor(const TruckPool& tp) { return tp.TruckProperties->bodyMaterial->color(); }
};

class SpawnOwnedWalkTest : public SpawnCustomizeWalksTest, public testing::WithParamInterface<bool> {};

// The wait flag changes nothing: the same parts in the same order, all placed within the call.
TEST_P(SpawnOwnedWalkTest, AnOwnedTruckWearsItsFittedPartsInTheWalksOrder) {
    const auto tp = Show(kTruck);
    const auto truck = DressedTruck();
    log().Clear();
    Run(customize->ShowPartWithInventoryTruck(tp, truck, GetParam()));
    EXPECT_EQ(Loads(), (std::vector<std::string>{"rim_front_line_001", "accessory_window_001",
                                                 "accessory_windshield_000", "bar_bull_001"}));
    EXPECT_EQ(spawner->currentFrontLinePool->ItemId, "rim_front_line_001");
    EXPECT_EQ(RimColor(*tp), Color::green());
    EXPECT_EQ(BodyColor(*tp), Color::red());
    EXPECT_EQ(spawner->currentAccessoryWindowPool->ItemId, "accessory_window_001");
    EXPECT_EQ(spawner->currentBarBullPool->ItemId, "bar_bull_001");
    EXPECT_TRUE(log().Contains("Loaded: ShowPartWithInventory"));
}

INSTANTIATE_TEST_SUITE_P(WaitDelay, SpawnOwnedWalkTest, testing::Bool());

// A truck whose part data names no owned rim (not written yet) shows its model's defaults, and they are in
// place when the walk completes; a failure of that fallback reaches the walk's caller.
TEST_F(SpawnCustomizeWalksTest, AnOwnedTruckWithoutItsRimShowsTheDefaultsBeforeTheWalkEnds) {
    const auto tp = Show(kTruck);
    const auto truck = DressedTruck();
    truck->inventoryTruckData->RimFrontLineInstanceId = "no_such_rim";
    Run(customize->ShowPartWithInventoryTruck(tp, truck, false));
    EXPECT_EQ(spawner->currentFrontLinePool->ItemId, kDefaultRim);
    EXPECT_EQ(RimColor(*tp), Hex("C0C0C0"));
    EXPECT_EQ(BodyColor(*tp), Color::white()) << "the catalogue paint, not the fitted one";
    EXPECT_FALSE(log().Contains("Loaded: ShowPartWithInventory"));

    backend->pfEconomy.truckList.clear();
    auto failing = customize->ShowPartWithInventoryTruck(tp, truck, false);
    ASSERT_TRUE(failing.IsDone());
    EXPECT_THROW(failing.Resume(), Jov::SpawnFailure);
}

// The default walk looks up every default before it places one: a record it cannot find ends it with
// nothing placed.
TEST_F(SpawnCustomizeWalksTest, TheDefaultWalkEndsWhenTheCatalogueLacksARecord) {
    RegisterTruck("unlisted");
    const auto unlisted = Show("unlisted");
    log().Clear();
    auto noTruck = customize->ShowPartWithDefault(unlisted);
    ASSERT_TRUE(noTruck.IsDone());
    EXPECT_THROW(noTruck.Resume(), Jov::SpawnFailure);
    EXPECT_TRUE(Loads().empty());

    const auto tp = Show(kTruck);
    tp->TruckProperties->bodyMaterial->SetColor("_Color", Color::black());
    CatalogueTruck("truck_b")->economyTruckData->FrontLineId = "rim_not_sold";
    tp->ItemId = "truck_b";
    auto noRim = customize->ShowPartWithDefault(tp);
    ASSERT_TRUE(noRim.IsDone());
    EXPECT_THROW(noRim.Resume(), Jov::SpawnFailure);
    EXPECT_EQ(BodyColor(*tp), Color::black());
    EXPECT_TRUE(spawner->currentFrontLinePool->ItemId.empty());
}

// Empty carts name no slot: only the stance is set again.
TEST_F(SpawnCustomizeWalksTest, EmptyCartsRunOnlyTheStance) {
    const auto tp = Show(kTruck);
    tp->TruckProperties->bodyMaterial->SetColor("_Color", Color::black());
    const auto model = backend->pfEconomy.truckList.front();
    M::AsEconomyKind<M::EconomyTruck>(model->EconomyItemList->front())->economyTruckData->TuningStanceHeight = "0.2";
    log().Clear();
    Run(customize->ShowPartWithCustomizeInventoryShop(tp, M::CustomizeInventoryShop{}));
    Run(customize->ShowPartWithCustomizeShop(tp, M::CustomizePurchaseShop{}));
    EXPECT_TRUE(Loads().empty());
    EXPECT_EQ(BodyColor(*tp), Color::black());
    EXPECT_FLOAT_EQ(tp->RCC->FrontLeftWheelCollider->wheelCollider->suspensionDistance, 0.2f);
}

// On a truck whose fitted paint is custom, the buy cart's paint takes the colours chosen in the cart; its
// interior shows the catalogue item's own colour, whatever the entry chose.
TEST_F(SpawnCustomizeWalksTest, TheBuyCartPaintsWithItsColoursAndTheInteriorWithTheCataloguesColour) {
    const auto tp = Show(kTruck);
    DressedTruck();
    Sell<M::EconomyInterior>(backend->pfEconomy.interiorList, "interior_leather_001")
        ->economyInteriorData->ColorHexCode = "00FF00";
    M::CustomizePurchaseShop cart;
    auto paint = std::make_shared<M::CustomizePurchaseShopPaintData>();
    paint->economyItem = backend->pfEconomy.paintList.front();
    paint->FullBodyColor = "0000FF";
    paint->BodySoftness = "1.45";
    cart.paintList->push_back(paint);
    auto interior = std::make_shared<M::CustomizePurchaseShopInteriorData>();
    interior->economyItem = backend->pfEconomy.interiorList.back();
    interior->ColorHexCode = "FF0000";
    cart.interiorList->push_back(interior);
    Run(customize->ShowPartWithCustomizeShop(tp, cart));
    EXPECT_EQ(BodyColor(*tp), Color::blue());
    EXPECT_FLOAT_EQ(tp->TruckProperties->bodyMaterial->GetFloat("_Glossiness"), 1.1f);
    EXPECT_EQ(tp->TruckProperties->interiorMaterial->color(), Color::green());
}

}  // namespace spawn_walks_test
