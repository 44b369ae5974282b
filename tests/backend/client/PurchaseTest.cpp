/*
 * Drives purchases through the backend client and checks what changes in the cached balances and
 * inventory, in the stored profile and on the menu and game screens. PurchaseTest::Start builds
 * one scene with a signed-in player, then attaches a PurchaseHeard that logs the purchase events
 * in the order they arrive. The tests wait on that log or on a screen's state, and let the pending
 * calls drain before they read final balances. The last test needs no sign-in: it calls the
 * balance writers directly on a bare manager.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "backend/PF_Economy.h"
#include "backend/PlayFabManager.h"
#include "backend/support/FunctionFixture.h"
#include "core/events/groups/PlayFab.h"
#include "core/events/groups/UIMenu.h"
#include "engine/GameObject.h"
#include "models/inventory/InventoryTruckData.h"
#include "models/json/ModelJson.h"
#include "models/profile/JovNews.h"
#include "models/profile/ProfileGeneral.h"
#include "models/profile/ProfileNews.h"
#include "platform/backend/sdk/PlayFabApi.h"
#include "support/EngineTest.h"
#include "gameplay/CharacterItem.h"
#include "platform/character/Inventory.h"
#include "platform/character/ItemManager.h"
#include "ui/gameplay/GunShopPanel.h"
#include "ui/gameplay/UIManagerGamePlay.h"
#include "ui/menu/UIManagerMenu.h"
#include "world/CharacterPool.h"
#include "world/JovSceneManager.h"
#include "world/SpawnManager.h"

namespace {

namespace M = MAVO3::Server::Domain::Models;
using platform::backend::GetUserDataRequest;
using platform::backend::GetUserDataResult;
using platform::backend::PlayFabSdk;

constexpr const char* kTruck = "truck_hyundai_trago_003";

// What the purchase tells the screens, in order, with the owned-truck count seen at each balance change.
class PurchaseHeard : public engine::Component {
public:
    // One shared log for five of the events, so their relative order can be compared. Bought truck
    // ids go to purchasedTrucks instead and leave no entry here.
    std::vector<std::string> calls;
    std::vector<std::size_t> trucksAtBalanceChange;
    std::vector<std::string> purchasedTrucks;

    // Each subscription here has its match in OnDisabled. A handler added to one list must be
    // added to the other, or the event would keep a callback to a component that is no longer
    // enabled.
    void OnEnabled() override {
        Jov::Events::PlayFab::OnVirtualCurrencyChanged += {this, &PurchaseHeard::OnBalances};
        Jov::Events::PlayFab::OnShowroomInventoryChanged += {this, &PurchaseHeard::OnShowroom};
        Jov::Events::PlayFab::WaitingProcessClose += {this, &PurchaseHeard::OnClose};
        Jov::Events::PlayFab::OnPlayFabError += {this, &PurchaseHeard::OnError};
        Jov::Events::PlayFab::OnPurchasedTruck += {this, &PurchaseHeard::OnPurchasedTruck};
        Jov::Events::UIMenu::TruckBoughtForTutorial += {this, &PurchaseHeard::OnTutorial};
    }
    void OnDisabled() override {
        Jov::Events::PlayFab::OnVirtualCurrencyChanged -= {this, &PurchaseHeard::OnBalances};
        Jov::Events::PlayFab::OnShowroomInventoryChanged -= {this, &PurchaseHeard::OnShowroom};
        Jov::Events::PlayFab::WaitingProcessClose -= {this, &PurchaseHeard::OnClose};
        Jov::Events::PlayFab::OnPlayFabError -= {this, &PurchaseHeard::OnError};
        Jov::Events::PlayFab::OnPurchasedTruck -= {this, &PurchaseHeard::OnPurchasedTruck};
        Jov::Events::UIMenu::TruckBoughtForTutorial -= {this, &PurchaseHeard::OnTutorial};
    }
    // The truck count is sampled inside the handler because the order matters: read after the
    // purchase, it could not tell whether the balance or the truck list changed first.
    void OnBalances() {
        calls.push_back("balances");
        trucksAtBalanceChange.push_back(Jov::PlayFabManager::Instance->pfInventory.truckList.size());
    }
    void OnShowroom() { calls.push_back("showroom"); }
    void OnClose(bool flag) { calls.push_back(flag ? "close(true)" : "close(false)"); }
    void OnError(platform::backend::PlayFabError&) { calls.push_back("error"); }
    // The tests use a non-empty list here as the sign that a truck purchase has been announced.
    void OnPurchasedTruck(const std::string& itemId) { purchasedTrucks.push_back(itemId); }
    void OnTutorial() { calls.push_back("tutorial"); }
};

class PurchaseTest : public backend_testing::FunctionFixture {
protected:
    // A signed-in player with the given balances, the catalogue loaded and the inventory read, in the scene.
    void Start(std::int64_t cash, std::int64_t diamonds, Jov::JovSceneType scene = Jov::JovSceneType::MenuScene) {
        // The seed is altered before the sign-in and the catalogue load, so the client reads the
        // 500 CM price. The cash sums in the truck tests depend on it: 800 - 500 = 300 succeeds,
        // and 300 is too little.
        Install([](platform::backend::service::SeedContent& seed) {
            for (auto& store : seed.stores)
                if (store.storeId == "store_truck")
                    for (auto& item : store.items)
                        if (item.itemId == kTruck) item.prices = {{"CM", 500}};
        });
        SignIn("purchase-device");
        SetBalance("CM", cash);
        SetBalance("DM", diamonds);
        engine::GameObject* root = NewObject("Backend");
        root->Add<Jov::JovSceneManager>()->currentSceneType = scene;
        menu = root->Add<Jov::UIManagerMenu>();
        gameplay = root->Add<Jov::UIManagerGamePlay>();
        engine::GameObject* shopObject = NewObject("GunShop");
        gunShop = shopObject->Add<Jov::GunShopPanel>();
        // The single weapon on offer costs 5000 and carries the kit id that the game-scene test
        // later expects to find equipped.
        gunShop->WeaponUiList = {{"Pistol", 5000, kPistolKitId}};
        gameplay->GunShopPanel = shopObject;
        // The on-foot character with its weapon kit, which the weapon shop hands a bought weapon to.
        engine::GameObject* character = NewObject("Character");
        kit = character->Add<platform::character::ItemManager>();
        kit->inventory = character->Add<platform::character::Inventory>();
        root->Add<Jov::SpawnManager>()->currentCharacterPool =
            std::make_shared<Jov::CharacterPool>("character_female_000", character->Add<Jov::CharacterItem>());
        manager = root->Add<Jov::PlayFabManager>();
        // A step runs between adding the components and initialising the economy and inventory,
        // which both take the manager they belong to.
        Step();
        manager->pfEconomy.Init(manager);
        manager->pfInventory.Init(manager);
        // ASSERT macros return from the enclosing function without a value, so Start has to stay
        // void. Both parts must report ready here, since the next lines read the catalogue's truck
        // list.
        ASSERT_TRUE(StepUntil([&] { return manager->pfEconomy.IsInitialized() && manager->pfInventory.IsInitialized(); }, 600));
        // Calls still in flight after the initialisation are drained as well, so their answers
        // don't land in the middle of a purchase.
        ASSERT_TRUE(StepUntil([&] { return PlayFabSdk::Current().PendingCount() == 0; }));
        // The menu's card shows the truck on sale, locked.
        menu->economyTruckList = manager->pfEconomy.truckList;
        // currentCarNumber is an index into economyTruckList, not an item id, so the truck's
        // position is looked up. Without a match the number keeps its earlier value.
        for (std::size_t i = 0; i < menu->economyTruckList.size(); ++i)
            if (menu->economyTruckList[i]->PurchaseItemId == kTruck) menu->currentCarNumber = static_cast<int>(i);
        carLocked = NewObject("CarLocked");
        menu->carLockedParent = carLocked;
        // The listener is added last, so events raised by the sign-in and the inventory read stay
        // out of the log and the tests can compare it from its first entry.
        heard = root->Add<PurchaseHeard>();
        Step();
    }
    const M::InventoryVirtualCurrency& Balances() { return *manager->pfInventory.virtualCurrency; }
    // An answer may start a follow-up call, so one moment without pending calls is not enough.
    // Three more steps run and the count must still be zero; the comma operator does the stepping
    // before the second check, and && skips it when the first wait fails.
    bool Settled() {
        return StepUntil([&] { return PlayFabSdk::Current().PendingCount() == 0; }) && (Step(3), PlayFabSdk::Current().PendingCount() == 0);
    }
    // Asks the service directly instead of the manager's cached profile, so a test can tell what
    // was really stored. A missing key gives an empty string.
    std::string ReadOnly(const std::string& key) {
        GetUserDataRequest request;
        request.Keys = std::vector<std::string>{key};
        const auto result = Sdk<GetUserDataRequest, GetUserDataResult>("GetUserReadOnlyData", request);
        const auto found = result.Data.find(key);
        return found == result.Data.end() ? "" : found->second.Value;
    }
    // Same as ReadOnly, but for the data the player's client may write itself, which is where the
    // selected truck is saved.
    std::string PlayerData(const std::string& key) {
        GetUserDataRequest request;
        request.Keys = std::vector<std::string>{key};
        const auto result = Sdk<GetUserDataRequest, GetUserDataResult>("GetUserData", request);
        const auto found = result.Data.find(key);
        return found == result.Data.end() ? "" : found->second.Value;
    }

    // The pointers are null until Start has run, so each test of this fixture calls it first.
    Jov::PlayFabManager* manager = nullptr;
    Jov::UIManagerMenu* menu = nullptr;
    Jov::UIManagerGamePlay* gameplay = nullptr;
    Jov::GunShopPanel* gunShop = nullptr;
    platform::character::ItemManager* kit = nullptr;
    static constexpr int kPistolKitId = 7;
    engine::GameObject* carLocked = nullptr;
    PurchaseHeard* heard = nullptr;
};

// Follows one successful purchase from the payment to the mail. The cached state is checked first,
// then the stored profile and the news record are read back from the service.
TEST_F(PurchaseTest, ATruckBoughtWithCashIsPaidThenAddedSelectedSetUpAndAnnounced) {
    Start(800, 0);
    EXPECT_EQ(manager->pfEconomy.FindStoreId(kTruck), "store_truck");
    manager->pfEconomy.PurchaseItem(kTruck, M::JovCurrency{M::CurrencyCode::CM, 500});
    // The announcement comes after the payment and the grant, so this wait covers several calls
    // and is given the larger limit of 600.
    ASSERT_TRUE(StepUntil([&] { return !heard->purchasedTrucks.empty(); }, 600));
    ASSERT_TRUE(Settled());

    EXPECT_EQ(Balances().CashCount, 300);
    // The purchase's own events, without the overlay the set-up call opens on its way.
    std::vector<std::string> own;
    // Only "close(true)" is dropped. The "close(false)" entries stay, because the first of them
    // opens the expected sequence.
    for (const std::string& call : heard->calls)
        if (call != "close(true)") own.push_back(call);
    // Guards the begin() + 4 below, which would run past the end of a shorter list.
    ASSERT_GE(own.size(), 4u);
    // Only the first four entries are compared; what the set-up call raises after them is left
    // open.
    EXPECT_EQ(std::vector<std::string>(own.begin(), own.begin() + 4),
              (std::vector<std::string>{"close(false)", "balances", "showroom", "tutorial"}))
        << "one showroom refresh for the bought truck before the tutorial hears of it";
    EXPECT_EQ(heard->trucksAtBalanceChange.front(), 0u) << "the balance changes before the truck is added";
    EXPECT_EQ(heard->purchasedTrucks, std::vector<std::string>{kTruck});

    const auto& trucks = manager->pfInventory.truckList;
    ASSERT_EQ(trucks.size(), 1u);
    // The instance id names this one bought truck, while kTruck names the catalogue item. The
    // profile's selection is compared with the instance.
    const std::string instance = trucks[0]->ItemInstanceId.value_or("");
    EXPECT_EQ(manager->pfProfile.profileGeneral->SelectedTruckInstanceId, instance);
    // Parsing can fail or yield no object, so both are asserted before the value is dereferenced.
    auto stored = M::ModelJson::Read<M::ProfileGeneral>(PlayerData("GeneralProfile"));
    ASSERT_TRUE(stored.Ok() && stored.Value());
    EXPECT_EQ(stored.Value()->SelectedTruckInstanceId, instance) << "the selection is saved";
    EXPECT_FALSE(trucks[0]->inventoryTruckData->PaintInstanceId.value_or("").empty())
        << "the truck's factory parts arrive with the set-up answer";
    EXPECT_FALSE(carLocked->activeSelf()) << "the menu's card shows the bought truck unlocked";

    auto news = M::ModelJson::Read<M::ProfileNews>(ReadOnly("ProfileNews"));
    ASSERT_TRUE(news.Ok() && news.Value());
    ASSERT_EQ(news.Value()->newsList->size(), 1u) << "one purchase mail";
    EXPECT_EQ(news.Value()->newsList->front()->TitleId, "news_purchase_truck_title");
}

// The price is 500 and the player holds 300, so the service refuses. The whole log is compared
// here, which also proves that no balance, showroom or tutorial event was raised.
TEST_F(PurchaseTest, ARefusedPurchaseChangesNothingAndClosesTheOverlayAfterTheError) {
    Start(300, 0);
    carLocked->SetActive(false);  // a refresh would lock the card of the truck still on sale
    bool bought = false;
    manager->pfEconomy.PurchaseItem(kTruck, M::JovCurrency{M::CurrencyCode::CM, 500}, [&] { bought = true; });
    ASSERT_TRUE(StepUntil([&] { return !heard->calls.empty(); }));
    ASSERT_TRUE(Settled());
    EXPECT_EQ(heard->calls, (std::vector<std::string>{"error", "close(false)"}));
    EXPECT_EQ(Balances().CashCount, 300);
    EXPECT_TRUE(manager->pfInventory.truckList.empty());
    EXPECT_FALSE(carLocked->activeSelf()) << "the menu's card is not refreshed";
    EXPECT_FALSE(bought) << "the asking screen's success step is not run";
}

TEST_F(PurchaseTest, ACashPackBoughtWithDiamondsShowsTheGrantedCash) {
    Start(100, 60);
    manager->pfEconomy.PurchaseItem("zanvo_cash_50k", M::JovCurrency{M::CurrencyCode::DM, 50});
    // Stops at the first event, before the calls have settled, so the next check sees the balance
    // early: 60 - 50 = 10 diamonds. The granted cash is checked only after settling: 100 + 50000 =
    // 50100.
    ASSERT_TRUE(StepUntil([&] { return !heard->calls.empty(); }));
    EXPECT_EQ(Balances().DiamondCount, 10) << "the price is taken off at once";
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Balances().DiamondCount, 10);
    EXPECT_EQ(Balances().CashCount, 50100) << "the pack's cash is on the balance";
    // Compares the service's own figure as well, so the cached balance is not merely a local
    // guess.
    EXPECT_EQ(BalanceOf("CM"), 50100);
    EXPECT_EQ(heard->calls.back(), "balances");
}

// Buys a house and then a weapon in one game scene, so the final cash proves both payments: 200000
// - 150000 - 5000 = 45000.
TEST_F(PurchaseTest, PropertyAndWeaponPurchasesInTheGameSceneTellTheirScreens) {
    Start(200000, 0, Jov::JovSceneType::GameScene);
    carLocked->SetActive(false);  // a refresh would lock the card of the truck still on sale
    // The property offer is up while the purchase its buy button started runs; a bought house closes it.
    gameplay->propertyBuyPanel = engine::GameObject::Create("PropertyBuyPanel", &gameplay->gameObject());
    gameplay->propertyId = "house_cabin_000";
    gameplay->propertyPrice = 150000;
    gameplay->PropertyBuyButton();
    // The closing panel is the signal that the purchase succeeded. The house list is read right
    // after it, without settling, to show that the grant came first.
    ASSERT_TRUE(StepUntil([&] { return !gameplay->propertyBuyPanel->activeSelf(); }));
    EXPECT_EQ(manager->pfInventory.houseList.size(), 1u) << "the house is granted before its screen hears of it";
    // The kit is still empty after the house purchase, so the weapon found later must come from
    // the shop.
    EXPECT_FALSE(kit->HasEquippedItem());
    // The weapon shop buys the weapon it shows, closes, and hands the weapon to the kit once it is granted.
    gameplay->SetActiveGunShopPanel(true);
    Step();
    gunShop->BuyButtonClick();
    EXPECT_FALSE(gunShop->gameObject().activeSelf()) << "the shop closes as the purchase starts";
    ASSERT_TRUE(StepUntil([&] { return kit->HasEquippedItem(); }));
    EXPECT_EQ(manager->pfInventory.weaponList.size(), 1u) << "granted before the kit takes it";
    EXPECT_EQ(kit->equippedItemId(), kPistolKitId);
    // Exactly one hand-over is asserted before front() is read; a second one would mean the weapon
    // was given twice.
    ASSERT_EQ(platform::character::ItemManager::Test::ItemsAdded(*kit).size(), 1u);
    const auto& added = platform::character::ItemManager::Test::ItemsAdded(*kit).front();
    EXPECT_EQ(added.amount, 1);
    EXPECT_TRUE(added.autoEquip && added.addToEquipArea && added.playItemAnimation);
    EXPECT_EQ(added.equipAreaIndex, 0);
    EXPECT_EQ(added.textDelay, Jov::GunShopPanel::kTextDelaySeconds);
    EXPECT_FALSE(gunShop->gameObject().activeSelf());
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Balances().CashCount, 45000);
    EXPECT_EQ(manager->pfInventory.houseList.size(), 1u);
    EXPECT_EQ(manager->pfInventory.weaponList.size(), 1u);
    EXPECT_FALSE(carLocked->activeSelf()) << "the menu's car panel is left alone outside the menu";
}

// Balances before the inventory read: rewards and purchases count from zero, never from a missing record.
class PurchaseBalancesTest : public testing_support::EngineTest {};

// Each null assignment stands for a balance record that has not been read yet.
// VirtualCurrencyAdded adds its amounts, while VirtualCurrencyChanged takes a price off, so 5 TC
// from nothing gives -5.
TEST_F(PurchaseBalancesTest, WritersStartFromZeroAndNeverWrapAround) {
    auto* manager = NewObject("Backend")->Add<Jov::PlayFabManager>();
    Jov::PF_Economy& economy = manager->pfEconomy;
    Jov::PF_Inventory& inventory = manager->pfInventory;

    inventory.virtualCurrency = nullptr;
    economy.VirtualCurrencyAdded(M::InventoryVirtualCurrency(0, 100, 0));
    ASSERT_TRUE(inventory.virtualCurrency);
    EXPECT_EQ(inventory.virtualCurrency->DiamondCount, 100);

    inventory.virtualCurrency = nullptr;
    economy.VirtualCurrencyChanged(M::JovCurrency{M::CurrencyCode::TC, 5});
    ASSERT_TRUE(inventory.virtualCurrency);
    EXPECT_EQ(inventory.virtualCurrency->TruckCoinCount, -5);
    EXPECT_EQ(inventory.virtualCurrency->CashCount, 0);

    // The price is 4294967295, so the true result lies far below the smallest int. Plain 32-bit
    // arithmetic would wrap 0 - 4294967295 round to 1 and turn a huge charge into a gain; the
    // writer stops at the minimum instead.
    economy.VirtualCurrencyChanged(M::JovCurrency{M::CurrencyCode::CM, std::numeric_limits<std::uint32_t>::max()});
    EXPECT_EQ(inventory.virtualCurrency->CashCount, std::numeric_limits<int>::min()) << "held at the limit";
    economy.VirtualCurrencyChanged(M::JovCurrency{M::CurrencyCode::RM, 7});
    EXPECT_EQ(inventory.virtualCurrency->TruckCoinCount, -5) << "other codes change nothing";
}

}  // namespace
