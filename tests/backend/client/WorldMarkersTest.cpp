/*
 * Starts scene markers against client caches that are already loaded and checks what each marker
 * makes of them. The fixture waits for the title content and the store before a test body runs, so
 * one engine step after a marker is created is enough to see its final state. Fields are therefore
 * filled in between creation and that step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "backend/support/PlayerClientFixture.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "gameplay/DiamondKeeper.h"
#include "gameplay/EventProperties.h"
#include "gameplay/PropertyGate.h"
#include "models/inventory/InventoryHouse.h"

namespace {

using engine::GameObject;

// The world markers that read the backend client's caches when they start: event rewards from the title
// content, gate prices from the house store and owned houses from the inventory; over the shipped seed.
class WorldMarkersTest : public backend_testing::PlayerClientFixture {
protected:
    void SetUp() override {
        PlayerClientFixture::SetUp();
        manager->pfContent.Init(manager);
        manager->pfEconomy.Init(manager);
        // Both caches have to be ready before a marker is made, since the tests do not wait for
        // them again. A failed assertion here also keeps the test body from running.
        ASSERT_TRUE(StepUntil([&] { return manager->pfContent.IsInitialized() && manager->pfEconomy.IsInitialized(); }, 600));
        Settle();
    }

    // The price of 1 is a marker value: if it is still there after the step, the store gave no
    // price for the house. The door is created under the trigger, and the caller must step before
    // checking anything.
    Jov::PropertyGate* NewGate(const std::string& house) {
        GameObject* trigger = NewObject("PropertyGate");
        auto* gate = trigger->Add<Jov::PropertyGate>();
        gate->propertyId = house;
        gate->propertyPrice = 1;
        gate->gateTransform = &GameObject::Create("GateDoor", trigger)->transform();
        return gate;
    }
};

TEST_F(WorldMarkersTest, AnEventTakesItsRewardFromTheTitleContentUnderItsKindNumberAndLevel) {
    struct Case {
        const char* eventType;
        const char* eventNo;
        int level;
        int sceneReward;
        int reward;
        const char* eventName;
    };
    // Where a row exists its reward differs from the scene's, so 100 becoming 4500 can only come
    // from the lookup. The last case repeats the second at level 99, which has no row, so 4000
    // stays instead of becoming 1500.
    for (const Case c : {Case{"DriftExtreme", "3", 2, 100, 4500, "DriftX"},  // the "DriftXNo3_2" row
                         Case{"TimeTrial", "0", 0, 4000, 1500, "TimeTrial"},
                         Case{"SprintRace", "0", 0, 1000, 2000, "SprintRace"},
                         Case{"StreetShow", "0", 0, 700, 700, "StreetShow"},  // a kind with no row
                         Case{"TimeTrial", "0", 99, 4000, 4000, "TimeTrial"}}) {
        SCOPED_TRACE(std::string(c.eventType) + " " + c.eventNo + " at level " + std::to_string(c.level));
        auto* event = NewObject("Starter")->Add<Jov::EventProperties>();
        event->eventType = c.eventType;
        event->eventNo = c.eventNo;
        event->EventLevel = c.level;
        event->cashReward = c.sceneReward;
        Step();
        EXPECT_EQ(event->cashReward, c.reward);
        // The name is set even when no row is found, and "DriftExtreme" is shortened to "DriftX",
        // as in the key.
        EXPECT_EQ(event->eventName, c.eventName);
    }
    EXPECT_EQ(Jov::EventProperties::RewardKey("DriftExtreme", "3", 2), "DriftXNo3_2");
}

TEST_F(WorldMarkersTest, AGateShowsTheStorePriceUntilItsHouseIsOwnedThenOpensAtStart) {
    Jov::PropertyGate* offered = NewGate("house_villa_001");
    Step();
    EXPECT_EQ(offered->propertyPrice, 400000) << "the house store's price";
    EXPECT_FALSE(offered->IsBought);
    EXPECT_TRUE(offered->gameObject().activeSelf());

    // The house goes straight into the cached list, without a purchase, and before the second gate
    // exists, because ownership is read at start.
    manager->pfInventory.houseList.push_back(
        std::make_shared<MAVO3::Server::Domain::Models::InventoryHouse>("house_villa_001", "instance-1", "Villa"));
    Jov::PropertyGate* owned = NewGate("house_villa_001");
    engine::Transform* door = owned->gateTransform.get();
    Step();
    EXPECT_TRUE(owned->IsBought);
    EXPECT_FALSE(owned->gameObject().activeSelf());
    // The position is local, so the 10 along x is measured from the trigger.
    EXPECT_EQ(door->localPosition(), (engine::Vector3{10, 0, 0}));

    Jov::PropertyGate* unknown = NewGate("house_nowhere_999");
    Step();
    EXPECT_EQ(unknown->propertyPrice, 1) << "a house the store does not sell keeps the scene's price";
    EXPECT_FALSE(unknown->IsBought);
}

TEST_F(WorldMarkersTest, ACollectedDiamondIsGoneWhenTheSceneComesBackAndOthersStay) {
    engine::Prefs::SetInt("diamond7", 1);
    const auto place = [this](const std::string& id) {
        GameObject* keeper = NewObject("Diamond_" + id);
        keeper->Add<Jov::DiamondKeeper>()->id = id;
        // A Ref tests false once its object is destroyed, which a raw pointer could not show.
        return engine::Ref<GameObject>(keeper);
    };
    engine::Ref<GameObject> collected = place("7");
    engine::Ref<GameObject> lying = place("8");
    // Id "70" begins with the collected "7", so a match by prefix would wrongly remove it.
    engine::Ref<GameObject> other = place("70");
    Step(2);
    EXPECT_FALSE(collected);
    EXPECT_TRUE(lying);
    EXPECT_TRUE(other) << "the key is \"diamond\" and the id, whole";
    // The static lookup goes by id and still answers after the object of "7" is gone.
    EXPECT_TRUE(Jov::DiamondKeeper::Collected("7"));
    EXPECT_FALSE(Jov::DiamondKeeper::Collected("8"));
}

}  // namespace
