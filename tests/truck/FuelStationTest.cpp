/*
 * Checks how a fuel pump lends its nozzle to the driver's hand and takes it back, and how the gas
 * icons answer the fuel area events. The fixture builds the managers, then a truck with a filler
 * point entered in the spawner's pool, then a driver with a right hand, and last two pumps that
 * work against them. Tests raise bus events or run a pump's own routines, then step frames and
 * look at the nozzle's parent and position. The second pump shows what must stay untouched when
 * only the first has lent its nozzle.
 */
#include <gtest/gtest.h>

#include "core/assets/AssetManager.h"
#include "core/events/groups/GamePlay.h"
#include "engine/GameObject.h"
#include "engine/resources/AssetCatalogue.h"
#include "gameplay/CharacterController.h"
#include "gameplay/CharacterItem.h"
#include "gameplay/CharacterManager.h"
#include "support/TruckFixture.h"
#include "truck/FuelStation.h"
#include "world/SpawnManager.h"
#include "world/TruckPool.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Two pumps, the spawned truck with its filler and the on-foot driver with a right hand.
class FuelStationTest : public truck_test::TruckFixture {
protected:
    FuelStationTest() {
        // The hand-over makes its arrow from this key, so a bare object is registered here for
        // FuelGiveHand to finish with.
        engine::AssetCatalogue::RegisterTemplate(Jov::FuelStation::kFuelPointArrowKey,
                                                 [] { return GameObject::Create("FuelPointArrow"); });
        GameObject* managers = NewObject("Managers");
        managers->Add<Jov::AssetManager>();
        characters = managers->Add<Jov::CharacterManager>();
        spawner = managers->Add<Jov::SpawnManager>();
        // The filler hangs under the truck, so the arrow's new parent can later be compared with
        // this very transform.
        car = MakeTruck("truck", {.configure = [](Jov::VehicleController& controller) {
                            controller.gameObject().Get<Jov::TruckProperties>()->carFuelTransform =
                                &GameObject::Create("FuelPoint", &controller.gameObject())->transform();
                        }});
        // No spawn runs here, so the pool's controller and properties are filled in by hand and
        // must belong to the same truck.
        spawner->currentTruckPool->RCC = car;
        spawner->currentTruckPool->TruckProperties = &PropertiesOf(*car);

        GameObject* driver = NewObject("Driver");
        driver->transform().setPosition({5, 0, 0});
        auto* item = driver->Add<Jov::CharacterItem>();
        item->character = driver->Add<Jov::CharacterItem::Controller>();
        GameObject* hand = GameObject::Create("RightHand", driver);
        // With the driver at (5, 0, 0) the hand is at (5.4, 1.2, 0) in the world, far enough from
        // the pumps that a moved nozzle can't be mistaken for a resting one.
        hand->transform().setLocalPosition({0.4f, 1.2f, 0});
        item->character->RightHand = &hand->transform();
        characters->currentCharacter = item;

        // Both pumps stand on the same spot. Each nozzle rests at (-5, 0, 0) + (0, 1, 0.5) = (-5,
        // 1, 0.5) in the world.
        for (auto** station : {&first, &second}) {
            GameObject* pump = NewObject("Pump");
            pump->transform().setPosition({-5, 0, 0});
            *station = pump->Add<Jov::FuelStation>();
            (*station)->gasIcon = GameObject::Create("GasIcon", pump);
            (*station)->onlyPump = GameObject::Create("Nozzle", pump);
            (*station)->onlyPump->transform().setLocalPosition({0, 1, 0.5f});
            (*station)->fuelGiveTransform = &GameObject::Create("HandOver", pump)->transform();
        }
        Step(2);
    }

    Jov::CharacterManager* characters = nullptr;
    Jov::SpawnManager* spawner = nullptr;
    Jov::VehicleController* car = nullptr;
    Jov::FuelStation* first = nullptr;
    Jov::FuelStation* second = nullptr;
};

TEST_F(FuelStationTest, LeavingAFuelAreaHidesThenShowsEveryGasIcon) {
    // What the truck's hub raises as the truck leaves a fuel area.
    Jov::Events::GamePlay::FuelArea.Call(nullptr);
    EXPECT_FALSE(first->gasIcon->activeSelf());
    EXPECT_FALSE(second->gasIcon->activeSelf());
    Jov::Events::GamePlay::FuelInfoClose.Call();
    EXPECT_TRUE(first->gasIcon->activeSelf());
    EXPECT_TRUE(second->gasIcon->activeSelf());
}

TEST_F(FuelStationTest, TheNozzleGoesToTheDriversHandWithTheArrowAtTheFillerAndComesBack) {
    // Read before the hand-over, because afterwards the nozzle's position is the hand's.
    const Vector3 rest = first->onlyPump->transform().position();
    auto handOver = first->FuelGiveHand();
    // The hand-over completes over frames, and the arrow and parent checks only hold once it is
    // done.
    ASSERT_TRUE(StepUntil([&] { return handOver.IsDone(); }));
    ASSERT_TRUE(first->_truckFuelPoint);
    EXPECT_EQ(first->_truckFuelPoint->transform().parent(), PropertiesOf(*car).carFuelTransform.get());
    EXPECT_EQ(first->_truckFuelPoint->transform().localPosition(), Vector3::zero());
    engine::Transform* hand = characters->currentCharacter->character->RightHand.get();
    EXPECT_EQ(first->onlyPump->transform().parent(), hand);
    EXPECT_EQ(first->onlyPump->transform().position(), hand->position());
    EXPECT_EQ(first->firstPosition, rest);
    EXPECT_FALSE(first->fuelGiveTransform->gameObject().activeSelf());
    EXPECT_EQ(second->onlyPump->transform().parent(), &second->transform()) << "the other pump keeps its nozzle";

    // Held apart from the pump's own field, so the check below tells whether the object itself is
    // gone, whatever the field holds by then.
    engine::Ref<GameObject> arrow = first->_truckFuelPoint;
    Jov::Events::GamePlay::FuelLoadBreak.Call();
    Step();
    // The nozzle comes back without a parent rather than under its pump, so its place is compared
    // in world space.
    EXPECT_EQ(first->onlyPump->transform().parent(), nullptr);
    EXPECT_EQ(first->onlyPump->transform().position(), rest);
    EXPECT_FALSE(arrow);
    // The break is broadcast to both pumps. One that never lent its nozzle has no stored rest
    // position to return to, so it must ignore the event.
    EXPECT_EQ(second->onlyPump->transform().position(), (Vector3{-5, 1, 0.5f})) << "a nozzle never taken stays put";
}

TEST_F(FuelStationTest, TheWaitingHandOverTakesTheNozzleAfterItsReachWithoutAnArrow) {
    first->StartRoutine(first->PumpForHandWait());
    // The nozzle is still on the pump at 2.3 s and in the hand at 2.5 s, which brackets the wait
    // from both sides.
    StepSeconds(2.3);
    EXPECT_EQ(first->onlyPump->transform().parent(), &first->transform());
    StepSeconds(0.2);
    EXPECT_EQ(first->onlyPump->transform().parent(), characters->currentCharacter->character->RightHand.get());
    EXPECT_FALSE(first->_truckFuelPoint);
}

}  // namespace
