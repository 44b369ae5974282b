// The on-foot weapon shop as the game scene builds it, over the backend client of a signed-in player: browsing,
// the owned and unsold weapons, and the bought weapon handed to the character's kit.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/PlayFabManager.h"
#include "backend/support/FunctionFixture.h"
#include "content/scenes/GameSceneGunShop.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/CharacterItem.h"
#include "models/inventory/InventoryWeapon.h"
#include "platform/backend/sdk/PlayFabSdk.h"
#include "platform/character/Inventory.h"
#include "platform/character/ItemManager.h"
#include "support/Tap.h"
#include "ui/gameplay/GunShopPanel.h"
#include "ui/gameplay/UIManagerGamePlay.h"
#include "world/CharacterPool.h"
#include "world/JovSceneManager.h"
#include "world/SpawnManager.h"

namespace gun_shop_test {

using platform::character::ItemManager;
using testing_support::Tap;

// Joins a signed-in backend client, the built shop and a character that can carry weapons. The
// tests tap the shop, let the purchase run and then read the character's kit and the cached
// inventory.
class GunShopTest : public backend_testing::FunctionFixture {
protected:
    // A signed-in player with cash, the catalogue and inventory read, and a character with a weapon kit.
    void SetUp() override {
        FunctionFixture::SetUp();
        Install();
        SignIn("gun-shop-device");
        // Enough for any one weapon the tests price, the dearest being 15000, so no purchase fails
        // for lack of cash.
        SetBalance("CM", 100000);
        engine::GameObject* root = NewObject("Root");
        root->Add<Jov::JovSceneManager>()->currentSceneType = Jov::JovSceneType::GameScene;
        ui = root->Add<Jov::UIManagerGamePlay>();
        manager = root->Add<Jov::PlayFabManager>();
        engine::GameObject* character = NewObject("Character");
        kit = character->Add<ItemManager>();
        kit->inventory = character->Add<platform::character::Inventory>();
        spawner = root->Add<Jov::SpawnManager>();
        // The pool ties the spawner to the character, whose kit is where a bought weapon is
        // expected.
        spawner->currentCharacterPool =
            std::make_shared<Jov::CharacterPool>("character_female_000", character->Add<Jov::CharacterItem>());
        engine::GameObject* canvas = NewObject("Canvas");
        canvas->Add<engine::Canvas>();
        canvas->Add<engine::RectTransform>();
        content::BuildGunShop(*ui, canvas);
        shop = ui->GunShopPanel->Get<Jov::GunShopPanel>();
        Step();
        // Both reads need the signed-in player and finish over later frames, so the setup waits
        // for the two of them and then for any request still open.
        manager->pfEconomy.Init(manager);
        manager->pfInventory.Init(manager);
        ASSERT_TRUE(StepUntil([&] { return manager->pfEconomy.IsInitialized() && manager->pfInventory.IsInitialized(); }, 600));
        ASSERT_TRUE(Settled());
    }
    // True once no backend request is pending; it steps frames until then or until the step limit.
    bool Settled() { return StepUntil([] { return platform::backend::PlayFabSdk::Current().PendingCount() == 0; }); }
    void Own(const char* weapon) {
        auto owned = std::make_shared<MAVO3::Server::Domain::Models::InventoryWeapon>();
        // Goes into the cached list only; the service isn't told of this weapon.
        owned->ItemId = weapon;
        manager->pfInventory.weaponList.push_back(owned);
    }
    void OpenShop() {
        ui->SetActiveGunShopPanel(true);
        Step();
    }
    std::string Shown() const {
        // One string holds all a player sees of a weapon. A weapon without a price leaves two
        // spaces in a row, as in "Laser  BUY (locked)".
        return shop->nameText->text() + " " + shop->priceText->text() + " " + shop->buyButtonText->text() +
               (shop->buyButton->interactable() ? "" : " (locked)");
    }

    Jov::UIManagerGamePlay* ui = nullptr;
    Jov::PlayFabManager* manager = nullptr;
    Jov::SpawnManager* spawner = nullptr;
    ItemManager* kit = nullptr;
    Jov::GunShopPanel* shop = nullptr;
};

TEST_F(GunShopTest, TheArrowsBrowseToTheLastWeaponAndStopThere) {
    // The last number of an entry is the item id the kit equips: buying the Revolver, 2, gives an
    // equipped id of 2.
    shop->WeaponUiList = {{"Pistol", 0, 1}, {"Revolver", 0, 2}, {"Shotgun", 0, 3}};
    Own("Revolver");
    OpenShop();
    EXPECT_EQ(Shown(), "Pistol 5000 BUY");
    EXPECT_FALSE(shop->leftButton->interactable());
    std::vector<std::string> shown;
    for (int press = 0; press < 3; ++press) {
        // The third press has nowhere to go from entry 2 of 0 to 2, so a tap that fails is
        // accepted if the button is locked.
        ASSERT_TRUE(Tap(shop->rightButton) || !shop->rightButton->interactable());
        shown.push_back(Shown());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Revolver 8000 OWNED (locked)", "Shotgun 15000 BUY", "Shotgun 15000 BUY"}));
    EXPECT_FALSE(shop->rightButton->interactable()) << "the third press finds no weapon beyond";
    EXPECT_EQ(shop->currentWeaponNumber(), 2);
    ASSERT_TRUE(Tap(shop->leftButton));
    EXPECT_EQ(Shown(), "Revolver 8000 OWNED (locked)");
    EXPECT_TRUE(shop->rightButton->interactable());
}

TEST_F(GunShopTest, TheWeaponBoughtIsTheOneEquippedWhateverTheShopShowsWhenTheAnswerComes) {
    shop->WeaponUiList = {{"Pistol", 0, 1}, {"Revolver", 0, 2}, {"Shotgun", 0, 3}};
    OpenShop();
    // Moves from the Pistol to the Revolver, which is the weapon the next tap buys.
    ASSERT_TRUE(Tap(shop->rightButton));
    ASSERT_TRUE(Tap(shop->buyButton));
    EXPECT_FALSE(shop->gameObject().activeSelf()) << "the shop closes as it buys";
    // Open again and move on before the backend has answered, within the frame.
    ASSERT_NE(platform::backend::PlayFabSdk::Current().PendingCount(), 0u);
    // With the purchase still open, the shop is brought back and moved on to the Shotgun, id 3. A
    // handler that took the weapon on show would equip that one.
    ui->SetActiveGunShopPanel(true);
    ASSERT_TRUE(Tap(shop->rightButton));
    EXPECT_EQ(shop->nameText->text(), "Shotgun");
    ASSERT_TRUE(StepUntil([&] { return kit->HasEquippedItem(); }));
    ASSERT_TRUE(Settled());
    EXPECT_EQ(kit->equippedItemId(), 2);
    // The kit must have been handed one weapon, once, and told to equip it.
    const auto& added = ItemManager::Test::ItemsAdded(*kit);
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0].amount, 1);
    EXPECT_TRUE(added[0].autoEquip);
    EXPECT_EQ(manager->pfInventory.weaponList.size(), 1u);
    EXPECT_EQ(manager->pfInventory.weaponList[0]->ItemId, "Revolver");
    EXPECT_FALSE(shop->gameObject().activeSelf()) << "the answer closes the shop";
}

TEST_F(GunShopTest, AWeaponTheCatalogueDoesNotSellCannotBeBoughtAndAnEmptyListShowsNoShop) {
    shop->WeaponUiList = {{"Laser", 0, 9}};
    OpenShop();
    EXPECT_EQ(Shown(), "Laser  BUY (locked)");
    shop->BuyButtonClick();  // the code's own call, past the locked button
    ASSERT_TRUE(Settled());
    // Half a second more gives a late answer the chance to show up before the kit and the list are
    // checked.
    StepSeconds(0.5);
    EXPECT_FALSE(kit->HasEquippedItem());
    EXPECT_TRUE(manager->pfInventory.weaponList.empty());

    shop->WeaponUiList.clear();
    // Opening with nothing to sell has to leave the panel hidden, not show a weapon from an empty
    // list.
    OpenShop();
    EXPECT_FALSE(shop->gameObject().activeSelf());
}

TEST_F(GunShopTest, WithoutACharacterOrAKitABoughtWeaponIsKeptAndNothingFails) {
    shop->WeaponUiList = {{"Pistol", 0, 1}};
    // The purchase still has to reach the cached list, since owning a weapon doesn't depend on
    // being able to hold it.
    kit->inventory = nullptr;  // a kit that cannot take the weapon
    OpenShop();
    ASSERT_TRUE(Tap(shop->buyButton));
    ASSERT_TRUE(StepUntil([&] { return manager->pfInventory.weaponList.size() == 1; }));
    ASSERT_TRUE(Settled());
    EXPECT_FALSE(kit->HasEquippedItem());
    spawner->currentCharacterPool->Reset();
    // The success handler is called directly after the pool is reset, so this checks the handing
    // over alone, with no purchase behind it.
    shop->WeaponBuySuccess(shop->WeaponUiList[0]);
    EXPECT_FALSE(kit->HasEquippedItem());
}

}  // namespace gun_shop_test
