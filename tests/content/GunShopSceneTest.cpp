// The game scene holds the weapon shop switched off, and the gameplay UI manager opens and closes it.
#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/scenes/GameScene.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "liveops/ShopTriggerProperties.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"
#include "support/Tap.h"
#include "ui/gameplay/GunShopPanel.h"
#include "ui/gameplay/UIManagerGamePlay.h"

namespace {

class GunShopSceneTest : public testing_support::EngineTest {};

TEST_F(GunShopSceneTest, TheGameSceneOpensItsGunShopOnTheFirstSeedWeaponAndItsCloseButtonShutsIt) {
    content::RegisterAll();
    LoadScene(content::kGameScene, content::BuildGameScene);
    Step();
    Jov::UIManagerGamePlay* ui = Jov::UIManagerGamePlay::Instance.get();
    ASSERT_TRUE(ui && ui->GunShopPanel);
    EXPECT_FALSE(ui->GunShopPanel->activeSelf()) << "closed until the character walks into a shop";
    auto* shop = ui->GunShopPanel->Get<Jov::GunShopPanel>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->WeaponUiList.size(), 4u);

    // Its place in the world carries the shop's mark and its icon.
    engine::GameObject* spot = engine::World::FindNamed("GunShop");
    // ASSERT ends the test here when nothing is found, since the lines below read through the
    // pointer; an EXPECT would let it go on.
    ASSERT_NE(spot, nullptr);
    EXPECT_EQ(spot->tag(), "GunShop");
    EXPECT_NE(spot->Get<Jov::ShopTriggerProperties>(), nullptr);
    EXPECT_NE(spot->ChildNamed("ShopIcon/GunShopIcon"), nullptr);

    ui->SetActiveGunShopPanel(true);
    // The name and the picture are read a frame after opening, so a fill that waits for the next
    // update is covered too.
    Step();
    EXPECT_EQ(shop->nameText->text(), "Pistol");
    EXPECT_NE(shop->itemImage->sprite(), nullptr) << "the weapon's picture from the built-in folder";
    // Nothing comes before the first weapon, so the left button is off. One tap on the right
    // button moves the list from Pistol to Revolver, and the name is read with no Step() in
    // between.
    EXPECT_FALSE(shop->leftButton->interactable());
    EXPECT_TRUE(testing_support::Tap(shop->rightButton));
    EXPECT_EQ(shop->nameText->text(), "Revolver");
    EXPECT_TRUE(testing_support::Tap(shop->closeButton));
    // No Step() follows the tap, so the panel has to be inactive by the time Tap() returns.
    EXPECT_FALSE(ui->GunShopPanel->activeSelf());
}

}  // namespace
