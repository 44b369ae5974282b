// The showroom's buy button over the local backend service: the balance the device checks, the purchase the
// backend charges, and the screen's refresh on the answer.
#include <gtest/gtest.h>

#include <string>

#include "backend/PlayFabManager.h"
#include "backend/support/PlayerClientFixture.h"
#include "content/scenes/MenuScene.h"
#include "core/events/groups/UIMenu.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "models/inventory/InventoryVirtualCurrency.h"
#include "support/Tap.h"
#include "ui/garage/ShowroomPanel.h"
#include "ui/garage/ShowroomTruckBuyButton.h"

namespace showroom_purchase_test {

constexpr const char* kTruck = "truck_hyundai_trago_003";

class ShowroomPurchaseTest : public backend_testing::PlayerClientFixture {
protected:
    // The seed is edited before the test's backend uses it. Every entry for the truck gets 1000 CM
    // as its sole price, so the test does not depend on the shipped price.
    ShowroomPurchaseTest()
        : PlayerClientFixture([](backend_testing::SeedContent& seed) {
              for (auto& shop : seed.stores)
                  for (auto& entry : shop.items)
                      if (entry.itemId == kTruck) entry.prices = {{"CM", 1000}};
          }) {}

    void SetUp() override {
        PlayerClientFixture::SetUp();
        // An ASSERT that fails in the base SetUp leaves only that function, so this check is
        // needed to stop before manager is used.
        if (HasFatalFailure()) return;
        engine::World::KeepAcrossLoads(&manager->gameObject());
        manager->pfEconomy.Init(manager);
        // The economy data has to be complete before the scene is built and the truck shown.
        ASSERT_TRUE(StepUntil([&] { return manager->pfEconomy.IsInitialized(); }));
        LoadScene(content::kMenuScene, content::BuildMenuScene);
        Step();
        showroom = engine::World::FindFirst<Jov::ShowroomPanel>();
        ASSERT_NE(showroom, nullptr);
        Jov::Events::UIMenu::ShowShowroomPanel.Call();
        Jov::Events::UIMenu::ShowShowroomTruck.Call(kTruck);
        StepSeconds(0.5);
    }
    // Sets the backend's balance and the device's cached copy together. If they differed, the
    // device's check and the backend's charge would work from different amounts.
    void SetCash(int cash) {
        SetBalance("CM", cash);
        manager->pfInventory.virtualCurrency->CashCount = cash;
    }
    bool Owned() const { return showroom->ownedImage->gameObject().activeSelf(); }

    Jov::ShowroomPanel* showroom = nullptr;
};

TEST_F(ShowroomPurchaseTest, ShortCashBuysNothingAndEnoughBuysTheTruckWhichTheScreenThenShowsOwned) {
    // One short of the price of 1000, the closest balance that must still be refused.
    SetCash(999);
    Calls calls = Answered([&] { ASSERT_TRUE(testing_support::Tap(showroom->truckBuyButton->button)); });
    EXPECT_EQ(Cash(), 999);
    EXPECT_FALSE(Owned());
    // The purchase function must not have run at all, which shows that the device's own check
    // stopped the purchase.
    EXPECT_EQ(Ran("OnTruckPurchasedFunction"), 0);

    SetCash(1000);
    calls = Answered([&] { ASSERT_TRUE(testing_support::Tap(showroom->truckBuyButton->button)); });
    Settle();
    // 1000 - 1000 leaves 0 on the backend, and the cached count must follow it.
    EXPECT_EQ(Cash(), 0);
    EXPECT_EQ(manager->pfInventory.virtualCurrency->CashCount, 0);
    EXPECT_TRUE(Owned()) << "the backend's answer marks the truck owned";
    EXPECT_FALSE(showroom->truckBuyButton->gameObject().activeInHierarchy());
    EXPECT_FALSE(showroom->toggleButton->interactable());
}

}  // namespace showroom_purchase_test
