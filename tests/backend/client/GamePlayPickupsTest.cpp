/*
 * Follows pickups and property purchases from the gameplay UI to the service and back. Cash
 * pickups are gathered in one total that goes out when the counter ends, the scene changes or the
 * UI is disabled; the tests compare the number of sends and the resulting balance. The property
 * tests set the cached balance and the service's balance apart, to show which of the two decides
 * at which point.
 */
#include <gtest/gtest.h>

#include <string>

#include "backend/support/PlayerClientFixture.h"
#include "core/events/groups/JovScene.h"
#include "core/gameplay/GameplayManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/Text.h"
#include "gameplay/PropertyGate.h"
#include "ui/gameplay/UIManagerGamePlay.h"
#include "world/JovSceneType.h"

namespace {

using engine::GameObject;

// The gameplay UI's cash counter, diamond banner and property offer over the local backend, for a signed-in
// player with CM 1,000,000.
class GamePlayPickupsTest : public backend_testing::PlayerClientFixture {
protected:
    // The base set-up comes first, since it provides the manager and the signed-in player used
    // below. The UI's parts are then assigned by hand, in place of a loaded scene.
    void SetUp() override {
        PlayerClientFixture::SetUp();
        GameObject* canvas = NewObject("GamePlayCanvas");
        ui = canvas->Add<Jov::UIManagerGamePlay>();
        ui->cashPlusParent = GameObject::Create("CashPlusParent", canvas)->Add<engine::PanelGroup>();
        ui->cashPlusText = GameObject::Create("CashPlusText", canvas)->Add<engine::Text>();
        ui->diamondCollectedParent = GameObject::Create("DiamondCollectedParent", canvas)->Add<engine::PanelGroup>();
        ui->propertyBuyPanel = GameObject::Create("PropertyBuyPanel", canvas);
        // Starts hidden, so a visible panel later proves that entering the trigger opened it.
        ui->propertyBuyPanel->SetActive(false);
        ui->propertyBuyButton = GameObject::Create("PropertyBuyButton", canvas)->Add<engine::Button>();
        // The catalogue's stores tell which store sells a property.
        manager->pfEconomy.Init(manager);
        ASSERT_TRUE(StepUntil([&] { return manager->pfEconomy.IsInitialized(); }, 600));
        Settle();
    }

    int CashSends() { return Ran("EditCurrencyFunction"); }

    Jov::UIManagerGamePlay* ui = nullptr;
};

// The second pickup at 3 s starts the 4 s again. At 3.9 s after it nothing has been sent, and at
// 4.1 s one send carries 50 + 50, which takes the balance from 1000000 to 1000100.
TEST_F(GamePlayPickupsTest, PickupsWithinFourSecondsAddUpOnOneCounterAndGoOutAsOneSum) {
    const int before = CashSends();
    ui->CashPlus(50);
    EXPECT_EQ(ui->cashPlusText->text(), "+50");
    StepSeconds(3);
    EXPECT_LT(ui->cashPlusParent->opacity(), 1) << "the counter is fading";
    ui->CashPlus(50);
    EXPECT_EQ(ui->cashPlusText->text(), "+100");
    EXPECT_EQ(ui->cashPlusParent->opacity(), 1) << "a pickup during the fade brings the counter back at once";
    StepSeconds(3.9);
    Settle();
    EXPECT_EQ(CashSends(), before) << "nothing goes out before 4 s after the last pickup";
    EXPECT_TRUE(ui->cashPlusParent->gameObject().activeSelf());
    StepSeconds(0.2);
    Settle();
    EXPECT_EQ(CashSends(), before + 1);
    EXPECT_EQ(Cash(), 1000100);
    EXPECT_FALSE(ui->cashPlusParent->gameObject().activeSelf());
    EXPECT_EQ(ui->cashPlusTotal, 0);
}

TEST_F(GamePlayPickupsTest, CashNotYetSentWhenTheSceneEndsGoesOutOnceAndNotAgain) {
    const int before = CashSends();
    ui->CashPlus(50);
    StepSeconds(1);
    // The scene change comes 1 s after the pickup, long before the counter would end, so the cash
    // has to be sent at once or it would be lost with the scene.
    Jov::Events::JovScene::SceneLoadStarted.Call(Jov::JovSceneType::MenuScene, {});
    Settle();
    EXPECT_EQ(CashSends(), before + 1);
    EXPECT_EQ(Cash(), 1000050);
    // Runs past the counter's 4 s. If the early send left the total standing, the same 50 would go
    // out a second time here.
    StepSeconds(5);
    Settle();
    EXPECT_EQ(CashSends(), before + 1) << "the counter's own end sends nothing more";

    // Disabling the manager settles the same way.
    ui->CashPlus(200);
    ui->gameObject().SetActive(false);
    Settle();
    EXPECT_EQ(CashSends(), before + 2);
    EXPECT_EQ(Cash(), 1000250);
}

TEST_F(GamePlayPickupsTest, AmountsThatAreNotPositiveAreRefusedAndTheTotalNeverWraps) {
    ui->CashPlus(-500);
    ui->CashPlus(0);
    EXPECT_EQ(ui->cashPlusTotal, 0);
    // Just 47 below the largest int, so adding 100 has to stop at 2147483647 instead of
    // overflowing.
    ui->cashPlusTotal = 2147483600;
    ui->CashPlus(100);
    EXPECT_EQ(ui->cashPlusTotal, 2147483647);
    ui->cashPlusTotal = 0;  // not sent: the service would refuse such a sum anyway
}

TEST_F(GamePlayPickupsTest, ADiamondGoesToTheBackendAndItsBannerShowsFor4Point5Seconds) {
    // Starts from transparent, so an opacity near 1 after half a second shows that the banner
    // faded in.
    ui->diamondCollectedParent->setOpacity(0);
    ui->DiamondCollected();
    StepSeconds(0.5);
    EXPECT_NEAR(ui->diamondCollectedParent->opacity(), 1, 0.05);
    Settle();
    EXPECT_EQ(manager->pfInventory.virtualCurrency->DiamondCount, 10001);
    StepSeconds(2.5);
    EXPECT_TRUE(ui->diamondCollectedParent->gameObject().activeSelf());
    StepSeconds(1.1);
    EXPECT_FALSE(ui->diamondCollectedParent->gameObject().activeSelf());
}

TEST_F(GamePlayPickupsTest, BuyIsOfferedFromAnEqualBalanceAndARefusedPurchaseOffersItAgain) {
    auto* gate = NewObject("Gate")->Add<Jov::PropertyGate>();
    Jov::GameplayManager::Instance->currentPropertyGate = gate;
    ui->propertyId = "house_cabin_000";
    ui->propertyPrice = 150000;
    // The offer is judged by the cached balance: one below the price leaves the button disabled,
    // and the exact price enables it.
    for (const int cash : {149999, 150000}) {
        manager->pfInventory.virtualCurrency->CashCount = cash;
        ui->PropertyTriggerEnter();
        EXPECT_TRUE(ui->propertyBuyPanel->activeSelf());
        EXPECT_EQ(ui->propertyBuyButton->interactable(), cash >= 150000) << cash;
    }

    // The cache still holds 150000, so the button can be pressed, but the service sees 1000 and
    // refuses. The button is disabled while the answer is awaited, which prevents a second
    // purchase from being sent meanwhile.
    SetBalance("CM", 1000);  // the service knows better than the cache
    ui->PropertyBuyButton();
    EXPECT_FALSE(ui->propertyBuyButton->interactable());
    Settle();
    EXPECT_TRUE(ui->propertyBuyButton->interactable()) << "the refusal leaves the offer open";
    EXPECT_FALSE(gate->IsBought);

    // Now the service has enough for the price of 150000, and the same button completes the
    // purchase without entering the trigger again.
    SetBalance("CM", 200000);
    ui->PropertyBuyButton();
    Settle();
    EXPECT_FALSE(ui->propertyBuyPanel->activeSelf());
    EXPECT_TRUE(gate->IsBought);
    EXPECT_FALSE(gate->gameObject().activeSelf()) << "the bought gate is open";
}

}  // namespace
