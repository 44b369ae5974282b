/*
 * Drives the character page over the local backend and checks that the page, the inventory and the
 * profile move together. The fixture builds the page by hand and shows it a character that is not
 * owned; the tests then raise bus events and step the engine until the answers have arrived. What
 * the tests read afterwards are the client's own models and the visibility of the buy button and
 * the active mark.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "backend/PlayFabManager.h"
#include "backend/support/PlayerClientFixture.h"
#include "core/events/groups/UICommon.h"
#include "core/events/groups/UIMenu.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "models/economy/JovCurrency.h"
#include "models/inventory/InventoryCharacter.h"
#include "models/inventory/InventoryVirtualCurrency.h"
#include "models/profile/ProfileGeneral.h"
#include "ui/menu/CharacterButton.h"
#include "ui/menu/CharacterPanel.h"

namespace {

namespace M = MAVO3::Server::Domain::Models;
using engine::GameObject;

constexpr const char* kShopCharacter = "character_male_001";

// The character page over the local backend: a signed-in player with the shipped catalogue, a page with its
// card template and its three buttons, showing a character the player does not own.
class CharacterPagePurchaseTest : public backend_testing::PlayerClientFixture {
protected:
    void SetUp() override {
        PlayerClientFixture::SetUp();
        manager->pfEconomy.Init(manager);
        ASSERT_TRUE(StepUntil([&] { return manager->pfEconomy.IsInitialized(); }, 600));
        Settle();
        GameObject* object = NewObject("CharacterPanel");
        // The object stays inactive while its fields are filled, so the page is first activated
        // with its template, card parent and buttons in place.
        object->SetActive(false);
        page = object->Add<Jov::CharacterPanel>();
        GameObject* card = GameObject::Create("CharacterTemplate", object);
        card->SetActive(false);
        page->characterTemplate = card->Add<Jov::CharacterButton>();
        page->characterContentParent = &GameObject::Create("Cards", object)->transform();
        page->buyButton = GameObject::Create("BuyButton", object)->Add<engine::Button>();
        page->_selectButton = GameObject::Create("SelectButton", object)->Add<engine::Button>();
        page->_activeText = GameObject::Create("ActiveText", object);
        object->SetActive(true);
        Step();
        Jov::Events::UIMenu::SetCharacterVisual.Call(kShopCharacter);
        // A visible buy button shows that the page treats the character as not owned, which is the
        // state both tests start from.
        ASSERT_TRUE(page->buyButton->gameObject().activeSelf());
    }

    // An empty result means either that the item is not owned or that it carries no instance id,
    // so callers wait for a non-empty one.
    std::string OwnedInstance(const std::string& itemId) const {
        for (const auto& owned : manager->pfInventory.characterList)
            if (owned && owned->ItemId == itemId) return owned->ItemInstanceId.value_or("");
        return {};
    }
    std::string ProfileCharacter() const { return manager->pfProfile.profileGeneral->CharacterId.value_or(""); }

    Jov::CharacterPanel* page = nullptr;
};

TEST_F(CharacterPagePurchaseTest, TheBoughtCharacterIsSelectedWithItsOwnInstanceASecondAfterTheBalanceDrops) {
    Settle();
    const int diamonds = manager->pfInventory.virtualCurrency->DiamondCount;
    M::JovCurrency price{M::CurrencyCode::DM, 250};
    Jov::Events::UIMenu::ShopPurchaseCharacter.Call(kShopCharacter, price);
    ASSERT_TRUE(StepUntil([&] { return manager->pfInventory.virtualCurrency->DiamondCount < diamonds; }, 600));
    EXPECT_EQ(manager->pfInventory.virtualCurrency->DiamondCount, diamonds - 250);
    ASSERT_TRUE(StepUntil([&] { return !OwnedInstance(kShopCharacter).empty(); }, 600));
    // The profile must name the owned instance, not the catalogue id. The wait above comes first
    // because, with nothing owned yet, two empty strings would already compare equal.
    ASSERT_TRUE(StepUntil([&] { return ProfileCharacter() == OwnedInstance(kShopCharacter); }, 180));
    EXPECT_TRUE(page->_activeText->activeSelf());
    EXPECT_FALSE(page->buyButton->gameObject().activeSelf());
    Settle();
}

TEST_F(CharacterPagePurchaseTest, ADailyLoginRewardWhileAnUnownedCharacterIsShownChangesNeitherProfileNorMarks) {
    const std::string before = ProfileCharacter();
    const Calls heardNow = Answered([] { Jov::Events::UICommon::DailyLoginRewardClaim.Call(); });
    // Without a balance answer the unchanged profile below would prove nothing.
    ASSERT_NE(std::find(heardNow.begin(), heardNow.end(), "balances"), heardNow.end());
    // The wait is longer than the second that the purchase test names, so a delayed selection
    // would have shown itself by now.
    StepSeconds(1.5);
    Settle();
    EXPECT_EQ(ProfileCharacter(), before);
    EXPECT_TRUE(page->buyButton->gameObject().activeSelf());
    EXPECT_FALSE(page->_activeText->activeSelf());
}

}  // namespace
