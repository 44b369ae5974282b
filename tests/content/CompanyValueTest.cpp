/*
 * Checks how a player's possessions are turned into a company value, and how the garage board
 * shows that value with the other records. The tests fill the backend's economy, inventory and
 * profile caches directly and then either ask CompanyStatsView for its text or load the menu scene
 * and read the board's labels. The caches must be filled before the scene is loaded or the value
 * requested.
 */
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "backend/PF_Leaderboard.h"
#include "backend/PlayFabManager.h"
#include "core/events/groups/GamePlay.h"
#include "engine/ui/Text.h"
#include "models/economy/EconomyCharacter.h"
#include "models/economy/EconomyItem.h"
#include "models/economy/EconomyTruck.h"
#include "models/economy/JovCurrency.h"
#include "models/inventory/InventoryCharacter.h"
#include "models/inventory/InventoryTruck.h"
#include "models/inventory/InventoryVirtualCurrency.h"
#include "models/profile/PlayerPrefsData.h"
#include "models/profile/ProfileGame.h"
#include "models/profile/ProfileGeneral.h"
#include "models/profile/ProfileStatistics.h"
#include "content/scenes/MenuScene.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "support/EngineTest.h"
#include "ui/menu/CompanyStatsView.h"
#include "ui/menu/GarageUiController.h"

namespace company_value_test {

namespace M = MAVO3::Server::Domain::Models;

// Makes a catalogue entry with only an id and a price. It writes through SalePrice without
// creating it, so it relies on a new entry already having one.
template <class Kind>
std::shared_ptr<M::EconomyItem<Kind>> Sold(const std::string& id, M::CurrencyCode code, std::uint32_t amount) {
    auto entry = std::make_shared<M::EconomyItem<Kind>>();
    entry->PurchaseItemId = id;
    entry->SalePrice->CurrencyCode = code;
    entry->SalePrice->Amount = amount;
    return entry;
}

// The backend client's caches of a fresh account: nothing owned, zero balances.
class CompanyValueTest : public testing_support::EngineTest {
protected:
    CompanyValueTest() {
        engine::GameObject* root = NewObject("Root");
        engine::World::KeepAcrossLoads(root);
        backend = root->Add<Jov::PlayFabManager>();
        // These three objects have to exist even for an empty account: a missing balance cache
        // gives an empty text and not "$ 0", as the first test shows at its end.
        backend->pfInventory.virtualCurrency = std::make_shared<M::InventoryVirtualCurrency>();
        backend->pfProfile.profileStatistics = std::make_shared<M::ProfileStatistics>();
        backend->pfProfile.profileGeneral = std::make_shared<M::ProfileGeneral>();
        Step();
    }
    // Adds one catalogue entry and then as many owned copies as asked for, with instance ids such
    // as truck_a-0 and truck_a-1. The price is stored once and counts again for each copy.
    void OwnTruck(const std::string& id, M::CurrencyCode code, std::uint32_t amount, int copies = 1) {
        backend->pfEconomy.truckList.push_back(Sold<M::EconomyTruck>(id, code, amount));
        for (int i = 0; i < copies; ++i)
            backend->pfInventory.truckList.push_back(
                std::make_shared<M::InventoryTruck>(id, id + "-" + std::to_string(i), id, M::Map<M::Text>{}));
    }
    static std::string Value() { return Jov::CompanyStatsView().GetCompanyStats().CompanyValue; }
    // The garage's statistics board, behind the truck of the menu scene as built.
    Jov::GarageUiController* MenuBoard() {
        // The root object was marked to survive loads, so the caches filled by the test are still
        // there when the menu scene starts.
        LoadScene(content::kMenuScene, content::BuildMenuScene);
        Step();
        // The search includes inactive objects, which the last test needs because it expects to
        // find a board that is switched off.
        return engine::World::FindFirst<Jov::GarageUiController>(true);
    }

    Jov::PlayFabManager* backend = nullptr;
};

TEST_F(CompanyValueTest, OwnedItemsAtTheirCashRatePlusBalancesAndExperience) {
    EXPECT_EQ(Value(), "$ 0") << "a fresh account";

    OwnTruck("truck_a", M::CurrencyCode::CM, 12000);
    backend->pfEconomy.characterList.push_back(Sold<M::EconomyCharacter>("driver_a", M::CurrencyCode::DM, 50));
    backend->pfInventory.characterList.push_back(std::make_shared<M::InventoryCharacter>("driver_a", "c-1"));
    backend->pfInventory.virtualCurrency->CashCount = 3000;
    backend->pfInventory.virtualCurrency->DiamondCount = 10;
    backend->pfProfile.profileStatistics->Experience = 1500;
    // The truck gives 12,000, the cash 3,000 and the experience 1,500 * 10 = 15,000. The remaining
    // 120,000 is 60 diamonds, 50 for the driver and 10 in the balance, at 2,000 each.
    EXPECT_EQ(Value(), "$ 150,000");

    OwnTruck("truck_rm", M::CurrencyCode::RM, 2);
    OwnTruck("truck_free", M::CurrencyCode::None, 999);
    OwnTruck("truck_tc", M::CurrencyCode::TC, 1);
    // An owned truck the catalogue no longer sells adds nothing.
    backend->pfInventory.truckList.push_back(std::make_shared<M::InventoryTruck>("gone", "g-1", "gone", M::Map<M::Text>{}));
    // The three new trucks together add 105,000 to the earlier 150,000.
    EXPECT_EQ(Value(), "$ 255,000");

    backend->pfInventory.virtualCurrency.reset();
    EXPECT_EQ(Jov::CompanyStatsView().GetCompanyStats().CompanyValue, "") << "a missing cache leaves the value empty";
}

TEST_F(CompanyValueTest, AHugeFleetShowsAndPostsTheLargestWorthNeverAWrappedOne) {
    // One catalogue entry and 200 owned copies come to 9,999 * 200 = 1,999,800 RM, whose cash
    // worth no longer fits an int.
    OwnTruck("truck_rm", M::CurrencyCode::RM, 9999, 200);
    const std::string text = Value();
    EXPECT_EQ(text, "$ 2,147,483,647");
    // Reads the displayed text back into a number, so the dollar sign and the separators must
    // survive the round trip and the result must still fit an int.
    const auto posted = Jov::PF_Leaderboard::ParseCompanyValue(text);
    ASSERT_TRUE(posted.has_value());
    EXPECT_EQ(*posted, std::numeric_limits<int>::max());
    // The worth itself is held in a wider type and is not capped; the limit applies when the text
    // is made.
    EXPECT_GT(Jov::CompanyStatsView::CompanyWorth(), std::numeric_limits<int>::max());
}

TEST_F(CompanyValueTest, TheGarageBoardShowsTrucksOwnedOutOfTheCatalogueAndTheRecords) {
    // The trucks cost nothing, so the value on the board comes from experience alone: 1,500 * 10 =
    // 15,000. Twenty are for sale and three are owned, hence 3/20.
    for (int i = 0; i < 20; ++i) backend->pfEconomy.truckList.push_back(Sold<M::EconomyTruck>("t" + std::to_string(i), M::CurrencyCode::CM, 0));
    for (int i = 0; i < 3; ++i)
        backend->pfInventory.truckList.push_back(
            std::make_shared<M::InventoryTruck>("t" + std::to_string(i), "i" + std::to_string(i), "t", M::Map<M::Text>{}));
    backend->pfInventory.characterList.push_back(std::make_shared<M::InventoryCharacter>("driver_a", "c-1"));
    // Refers to the owned driver by its instance id, c-1, not by the item id driver_a.
    backend->pfProfile.profileGeneral->CharacterId = "c-1";
    backend->pfProfile.profileStatistics->Experience = 1500;
    backend->pfProfile.profileGame = std::make_shared<M::ProfileGame>();
    backend->pfProfile.profileGame->playerPrefsData = std::make_shared<M::PlayerPrefsData>();
    // Only the drift record is set; jump and speed keep their defaults and must show as 0 with
    // their units, not as empty labels.
    backend->pfProfile.profileGame->playerPrefsData->BestDrift = 1200;
    backend->pfAuthentication.DisplayName = "Ann";

    Jov::GarageUiController* controller = MenuBoard();
    ASSERT_NE(controller, nullptr);
    // The event has to follow the scene load, since the board that answers it does not exist
    // before.
    Jov::Events::GamePlay::GarageEntered.Call(true, nullptr);
    EXPECT_EQ(controller->_companyNameText->text(), "Ann");
    EXPECT_EQ(controller->_companyValueText->text(), "$ 15,000");
    EXPECT_EQ(controller->_totalXpText->text(), "1500XP");
    EXPECT_EQ(controller->carsOwnedText->text(), "3/20");
    EXPECT_EQ(controller->bestDriftText->text(), "1,200M");
    EXPECT_EQ(controller->bestJumpText->text(), "0M");
    EXPECT_EQ(controller->speedRecordText->text(), "0KMH");
}

TEST_F(CompanyValueTest, APlayerStillCreatingAProfileNeverSeesTheBoard) {
    // The state is set before MenuBoard loads the scene, so the board already meets it while
    // starting; no garage event is sent here.
    backend->pfProfile.profileGeneral->ProfileState = M::ProfileState::Create;
    Jov::GarageUiController* board = MenuBoard();
    ASSERT_NE(board, nullptr);
    EXPECT_FALSE(board->gameObject().activeSelf());
}

}  // namespace company_value_test
