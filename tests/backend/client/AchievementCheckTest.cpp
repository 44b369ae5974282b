// The achievement checks on the backend client's result events, over the local service: which event raises
// which achievement from which cache state, once each, and what the backend client saves of it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/PlayFabManager.h"
#include "backend/support/PlayerClientFixture.h"
#include "core/events/EventHooks.h"
#include "core/events/groups/Achievement.h"
#include "core/events/groups/PlayFab.h"
#include "core/events/groups/UIMenu.h"
#include "engine/GameObject.h"
#include "gameplay/AchievementManager.h"
#include "models/content/TruckUpgradeRule.h"
#include "models/customize/CustomizePurchaseShop.h"
#include "models/economy/EconomyHorn.h"
#include "models/economy/EconomyItem.h"
#include "models/economy/JovCurrency.h"
#include "models/inventory/InventoryAccessoryConsoleData.h"
#include "models/inventory/InventoryBarBullData.h"
#include "models/inventory/InventoryHornData.h"
#include "models/inventory/InventoryPaintData.h"
#include "models/inventory/InventoryRimFrontLineData.h"
#include "models/inventory/InventoryTruckData.h"
#include "models/inventory/InventoryWindowTintData.h"
#include "models/json/ModelEnum.h"
#include "models/json/ModelJson.h"
#include "models/profile/JovNews.h"
#include "models/profile/LevelList.h"
#include "models/profile/MissionList.h"
#include "models/profile/ProfileAchievement.h"
#include "models/profile/ProfileAchievementData.h"
#include "models/profile/ProfileNews.h"
#include "models/profile/ProfileStatistics.h"
#include "platform/backend/sdk/PlayFabSdk.h"

namespace {

namespace M = MAVO3::Server::Domain::Models;
using M::AchievementType;
using Types = std::vector<AchievementType>;

// The achievements raised on the bus, in order.
class RaisedAchievements : public engine::Component {
public:
    // Only ever appended to. Raised() remembers a position in it instead of clearing it, so it
    // holds the whole test's history.
    Types raised;
    void OnEnabled() override {
        _hooks.AddLinked(this, Jov::Events::Achievement::Completed, [this](AchievementType type) { raised.push_back(type); });
    }
    void OnDisabled() override { _hooks.RemoveAll(); }

private:
    Jov::EventHooks _hooks;
};

// Loads the client's caches from the local service first and starts the achievement manager last,
// so each test begins with a started manager and known state, and nothing raised during loading is
// recorded.
class AchievementCheckTest : public backend_testing::PlayerClientFixture {
protected:
    void SetUp() override {
        PlayerClientFixture::SetUp();
        // A new player's balance, so a reward does not make a millionaire by the way.
        SetBalance("CM", 30000);
        // These calls only start the reads, and Settle lets their answers arrive. The achievement
        // checks look at these caches, so they have to be filled before a test raises an event.
        manager->pfContent.GetTitleData();
        manager->pfProfile.GetProfileData();
        manager->pfProfile.GetStatisticsData();
        manager->pfProfile.GetGetUserReadOnlyData();
        manager->pfAchievement.GetStatisticsOtherData();
        manager->pfAd.GetAllAdPlacements();
        Settle();
        // Brings the 30000 set on the service into the cached balance while neither the listener
        // nor the achievement manager exists yet.
        manager->pfInventory.RefreshVirtualCurrency();
        Settle();
        engine::GameObject* root = NewObject("Achievements");
        heardAchievements = root->Add<RaisedAchievements>();
        achievements = root->Add<Jov::AchievementManager>();
        // Adding the component is not enough: the checks answer events only after Init.
        achievements->Init();
        Step();
    }

    // What a raise brought about: the achievements raised meanwhile, with every answer it started settled.
    Types Raised(const std::function<void()>& raise) {
        // Marks the end of the list before the raise; what lies beyond it afterwards belongs to
        // this raise. With two entries already there, the result starts at index 2.
        const std::size_t from = heardAchievements->raised.size();
        raise();
        // A raise may start a chain of requests, such as a purchase followed by a currency
        // refresh, and an achievement may come only at its end.
        Settle();
        return Types(heardAchievements->raised.begin() + static_cast<std::ptrdiff_t>(from), heardAchievements->raised.end());
    }

    // The stored achievement list as {type, seen}.
    std::vector<std::pair<AchievementType, bool>> Stored() {
        // Asks the service through the SDK and not the client's cache, so an entry here proves
        // that the client really saved it. A missing key, unreadable JSON or an absent list all
        // give an empty result.
        platform::backend::GetUserDataRequest request;
        request.Keys = std::vector<std::string>{"AchievementProfile"};
        const auto result = Sdk<platform::backend::GetUserDataRequest, platform::backend::GetUserDataResult>("GetUserData", request);
        std::vector<std::pair<AchievementType, bool>> entries;
        const auto found = result.Data.find("AchievementProfile");
        if (found == result.Data.end()) return entries;
        const auto read = M::ModelJson::Read<M::ProfileAchievement>(found->second.Value);
        if (read && read.Value() && read.Value()->profileAchievementDataList)
            for (const auto& entry : *read.Value()->profileAchievementDataList)
                entries.emplace_back(entry->achievementType, entry->Showed);
        return entries;
    }

    // The cached list starts again empty, as for a player who has reached nothing.
    void ForgetReached() { manager->pfProfile.profileAchievement->profileAchievementDataList.emplace(); }

    // Buys straight through the SDK, past the manager, so the client's inventory does not know of
    // the item until GetInventory is called. The cash passed in is the price sent with the
    // request. If nothing was bought, the expectation fails and an empty instance is returned,
    // which avoids calling front() on an empty list.
    platform::backend::ItemInstance BuyOnService(const std::string& itemId, std::uint32_t cash) {
        platform::backend::PurchaseItemRequest request{itemId, "CM", cash, "main", "store_truck"};
        auto bought = Sdk<platform::backend::PurchaseItemRequest, platform::backend::PurchaseItemResult>("PurchaseItem", request);
        EXPECT_EQ(bought.Items.size(), 1u) << itemId;
        return bought.Items.empty() ? platform::backend::ItemInstance{} : bought.Items.front();
    }

    RaisedAchievements* heardAchievements = nullptr;
    Jov::AchievementManager* achievements = nullptr;
};

TEST_F(AchievementCheckTest, MoreThanHalfAMillionCashIsReachedOnceAndSavedUnseen) {
    // The mark has to be exceeded, not just met: 500000 raises nothing, while 500001 below does.
    SetBalance("CM", 500000);
    EXPECT_EQ(Raised([&] { manager->pfInventory.RefreshVirtualCurrency(); }), Types{}) << "exactly 500000";

    // Chosen so that the balance lands one above the mark after the purchase: 502001 - 2000 =
    // 500001. The achievement therefore comes from the purchase flow and not from a plain refresh.
    SetBalance("CM", 502001);
    M::CustomizePurchaseShop cart;
    M::OrderedMap<std::uint32_t> price;
    price.Set("CM", 2000);
    auto horn = std::make_shared<M::EconomyItem<M::EconomyHorn>>("horn_001", price);
    horn->AddEconomyItem(std::make_shared<M::EconomyHorn>("horn_001"));
    cart.hornList->push_back(horn);
    EXPECT_EQ(Raised([&] { Jov::Events::UIMenu::BuyAndUseCustomizePurchaseShop.Call(cart); }), Types{AchievementType::MrMoneybags});
    EXPECT_EQ(Cash(), 500001);
    // The false is the Showed flag: the achievement is saved as reached but not yet shown to the
    // player.
    EXPECT_EQ(Stored(), (std::vector<std::pair<AchievementType, bool>>{{AchievementType::MrMoneybags, false}}));

    // The balance is still 500001, so only the list of reached achievements keeps this refresh
    // quiet.
    EXPECT_EQ(Raised([&] { manager->pfInventory.RefreshVirtualCurrency(); }), Types{}) << "already reached";
}

TEST_F(AchievementCheckTest, TheTenthTruckIsACollectionOnTheShowroomEventAfterItsPurchase) {
    // Eight more trucks bought elsewhere, then read: nine owned.
    SetBalance("CM", 1025000);
    // The eight prices add up to 775000, which leaves 250000 of the 1025000, exactly the price of
    // the tenth truck below. The balance ends at 0, so the cash achievement cannot join the
    // expected result.
    for (const auto& [itemId, cash] : std::vector<std::pair<std::string, std::uint32_t>>{
             {"truck_hyundai_trago_003", 25000}, {"truck_hyundai_pavise_004", 40000}, {"truck_renault_premium_020", 60000},
             {"truck_iveco_hiway_019", 80000}, {"truck_ford_f_max_021", 100000}, {"truck_man_tgx_022", 120000},
             {"truck_vw_meteor_017", 150000}, {"truck_mercedes_actros_011", 200000}})
        BuyOnService(itemId, cash);
    manager->pfInventory.GetInventory();
    // The economy part gets ready over several steps, and the purchase below goes through it, so
    // the test waits for IsInitialized first.
    manager->pfEconomy.Init(manager);
    ASSERT_TRUE(StepUntil([&] { return manager->pfEconomy.IsInitialized(); }, 600));
    Settle();
    // Eight bought here and the one the player already had. The count is asserted because the
    // nine-truck check below means nothing with any other number.
    ASSERT_EQ(manager->pfInventory.truckList.size(), 9u);
    EXPECT_EQ(Raised([] { Jov::Events::PlayFab::OnShowroomInventoryChanged.Call(); }), Types{}) << "nine trucks";

    // This purchase goes through the manager, so the showroom event comes from the client's own
    // flow and not from a call in the test, as it did for nine trucks.
    EXPECT_EQ(Raised([&] { manager->pfEconomy.PurchaseItem("truck_hyundai_xcient_002", M::JovCurrency{M::CurrencyCode::CM, 250000}); }),
              Types{AchievementType::TruckCollector});
    EXPECT_EQ(manager->pfInventory.truckList.size(), 10u);
}

TEST_F(AchievementCheckTest, OnlyALuckyWheelRewardCountsTheSpins) {
    // The count already stands at the mark, so the kind of ad is the only thing that can keep the
    // next reward from raising the achievement.
    manager->pfAchievement.achievementStatistics.LuckyWheelSpinCount = 50;
    ASSERT_TRUE(manager->pfAd.watchToEarnAdData.adPlacementDataList && !manager->pfAd.watchToEarnAdData.adPlacementDataList->empty());
    // Copied out of the shared list, so the argument stays the same whatever the reward does to
    // the cached entry.
    const M::AdPlacementData watchToEarn = *manager->pfAd.watchToEarnAdData.adPlacementDataList->front();
    EXPECT_EQ(Raised([&] { manager->pfAd.RewardAdActivity(watchToEarn); }), Types{});

    ASSERT_TRUE(manager->pfAd.luckyWheelAdData);
    M::AdPlacementData luckyWheel = *manager->pfAd.luckyWheelAdData;
    manager->pfAchievement.achievementStatistics.LuckyWheelSpinCount = 49;
    // The wheel's ad rewards once a day: the reward of a day before is told as the ad part tells it.
    EXPECT_EQ(Raised([&] { Jov::Events::PlayFab::OnRewardAd.Call(luckyWheel); }), Types{}) << "49 spins";
    manager->pfAchievement.achievementStatistics.LuckyWheelSpinCount = 50;
    // Unlike the 49-spin case, which only calls the event, this goes through the ad part itself,
    // so the wheel's one reward of the day is spent here.
    EXPECT_EQ(Raised([&] { manager->pfAd.RewardAdActivity(luckyWheel); }), Types{AchievementType::LuckyDriver});
}

// Owned parts as the inventory holds them: each bound to a truck by its data.
template <class Part, class Data>
void Own(Jov::PF_Inventory::List<Part>& list, std::shared_ptr<Data> Part::*data, const std::string& truck, int count = 1) {
    // The list's size goes into the id, so ids within one list differ even across trucks:
    // A-part-0, then B-part-1. The caller's member pointer says which data field of the part
    // receives the record with the truck's id.
    for (int i = 0; i < count; ++i) {
        auto part = std::make_shared<Part>();
        part->ItemInstanceId = truck + "-part-" + std::to_string(list.size());
        auto record = std::make_shared<Data>();
        record->Truck = truck;
        (*part).*data = record;
        list.push_back(part);
    }
}

TEST_F(AchievementCheckTest, TwoTrucksWithMoreThanTheirFactoryPartsAreCustomised) {
    struct Case {
        const char* what;
        std::function<void(Jov::PF_Inventory&)> parts;
        bool modifier;
    };
    using Inv = Jov::PF_Inventory;
    // One paint, rim, window tint and horn per truck count as factory parts. A second one of these
    // is an extra, while a console accessory or a bull bar is an extra from the first, since none
    // is given here.
    const auto defaults = [](Inv& inv, const std::string& truck) {
        Own(inv.paintList, &M::InventoryPaint::inventoryPaintData, truck);
        Own(inv.rimFrontLineList, &M::InventoryRimFrontLine::inventoryRimFrontLineData, truck);
        Own(inv.windowTintList, &M::InventoryWindowTint::inventoryWindowTintData, truck);
        Own(inv.hornList, &M::InventoryHorn::inventoryHornData, truck);
    };
    const auto horn = [](Inv& inv, const std::string& truck) { Own(inv.hornList, &M::InventoryHorn::inventoryHornData, truck); };
    // What counts is the number of trucks with an extra, not the number of extras. One more horn
    // on A gives A two and B one, so one truck is customised and nothing is raised; two more on A
    // give it three, still one truck. One more on each makes two trucks and raises Modifier. Parts
    // with an empty truck id add to neither.
    const std::vector<Case> cases = {
        {"factory parts only", [](Inv&) {}, false},
        {"an extra horn on one truck", [&](Inv& inv) { horn(inv, "A"); }, false},
        {"an extra horn on each of two trucks", [&](Inv& inv) { horn(inv, "A"), horn(inv, "B"); }, true},
        {"a console accessory on each",
         [](Inv& inv) {
             Own(inv.accessoryConsoleList, &M::InventoryAccessoryConsole::inventoryAccessoryConsoleData, "A");
             Own(inv.accessoryConsoleList, &M::InventoryAccessoryConsole::inventoryAccessoryConsoleData, "B");
         },
         true},
        {"a bull bar on one, a second paint on the other",
         [](Inv& inv) {
             Own(inv.barBullList, &M::InventoryBarBull::inventoryBarBullData, "A");
             Own(inv.paintList, &M::InventoryPaint::inventoryPaintData, "B");
         },
         true},
        {"two extra horns on one truck", [&](Inv& inv) { horn(inv, "A"), horn(inv, "A"); }, false},
        {"extra parts bound to no truck", [&](Inv& inv) { horn(inv, ""), horn(inv, ""); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the first case that raises Modifier would silence every later one, since a
        // reached achievement is not raised twice.
        ForgetReached();
        Inv& inventory = manager->pfInventory;
        // The cached lists are rebuilt by hand, which drops the player's own truck and parts, so
        // only A and B are counted. Nothing is sent to the service for this.
        inventory.truckList.clear();
        for (const char* id : {"A", "B"}) {
            auto truck = std::make_shared<M::InventoryTruck>();
            truck->ItemInstanceId = id;
            inventory.truckList.push_back(truck);
        }
        inventory.paintList.clear(), inventory.rimFrontLineList.clear(), inventory.windowTintList.clear();
        inventory.hornList.clear(), inventory.accessoryConsoleList.clear(), inventory.barBullList.clear();
        // Factory parts go in before the case adds its own, so whatever the case adds is on top of
        // them.
        defaults(inventory, "A"), defaults(inventory, "B");
        c.parts(inventory);
        EXPECT_EQ(Raised([] { Jov::Events::PlayFab::OnCustomizeInventoryChanged.Call(); }),
                  c.modifier ? Types{AchievementType::Modifier} : Types{});
    }
}

TEST_F(AchievementCheckTest, EachCheckRaisesOnItsOwnEventFromTheCachesAndNeverTwice) {
    // The state function writes the caches and raise calls the event that should lead to the
    // check. They are kept apart so that the same event can be raised a second time over unchanged
    // state.
    struct Case {
        const char* what;
        std::function<void()> state;
        std::function<void()> raise;
        Types expected;
    };
    Jov::PF_Profile& profile = manager->pfProfile;
    // The list has 120 messages whatever the argument, the first ones read and the rest unread.
    // With 99 read there are 21 unread, so a check that counted all messages would raise wrongly.
    const auto mail = [&](int read) {
        profile.profileNews->newsList.emplace();
        for (int i = 0; i < 120; ++i) {
            auto news = std::make_shared<M::JovNews>();
            news->NewsState = i < read ? M::NewsState::Read : M::NewsState::Unread;
            profile.profileNews->newsList->push_back(news);
        }
    };
    // Builds one entry per street event. The check works on the sum of the levels: {2, 1, 1} gives
    // 4 and {2, 2, 1} gives 5.
    const auto levels = [&](std::vector<int> perEvent) {
        profile.missionList->LevelList.emplace();
        for (int level : perEvent) {
            auto entry = std::make_shared<M::LevelList>();
            entry->Level = level;
            profile.missionList->LevelList->push_back(entry);
        }
    };
    const auto upgrades = [&](int suspension) {
        // The tops come from the loaded title data, so the cases follow the content when its
        // limits change.
        const M::TruckUpgradeRule& top = *manager->pfContent.truckUpgradeRule;
        M::InventoryTruckData& data = *Truck()->inventoryTruckData;
        data.EngineLevel = top.MaxUpgradeEngine, data.TurboLevel = top.MaxUpgradeTurbo, data.TireLevel = top.MaxUpgradeTire;
        // The nitro level stays at 0 in both upgrade cases, which shows that Showman does not
        // depend on it.
        data.GearboxLevel = top.MaxUpgradeGearbox, data.SuspensionLevel = suspension, data.NitroLevel = 0;
    };
    // The event names the engine in both cases although the suspension is what differs, so the
    // result has to come from the truck's cached levels and not from the event's argument.
    const auto upgraded = [] { Jov::Events::PlayFab::MyTrucksUpgraded.Call(M::UpgradeType::Engine); };
    const auto newsRead = [] { Jov::Events::PlayFab::OnProfileNewsRead.Call(); };
    const auto eventComplete = [] { Jov::Events::PlayFab::OnEventComplete.Call(); };
    const auto experienceEarned = [] { Jov::Events::PlayFab::OnExperienceEarn.Call(); };
    const int maxSuspension = manager->pfContent.truckUpgradeRule->MaxUpgradeSuspension;
    // The case one below the top needs a level that exists: with a top of 0 it would be -1.
    ASSERT_GT(maxSuspension, 0);
    // The caches are not reset between cases, so the experience of 2000000000 is still there when
    // the street-event cases run, and they raise only their own achievements. A sum of 20 passes
    // both street-event marks at once and raises two achievements, the lower one first.
    const std::vector<Case> cases = {
        {"99 read messages", [&] { mail(99); }, newsRead, {}},
        {"100 read messages", [&] { mail(100); }, newsRead, {AchievementType::BlueCollar}},
        {"the suspension one below its top", [&] { upgrades(maxSuspension - 1); }, upgraded, {}},
        {"the five upgrades at their tops, the fuel tank not", [&] { upgrades(maxSuspension); }, upgraded, {AchievementType::Showman}},
        {"a new player's experience", [&] { profile.profileStatistics->Experience = 0; }, experienceEarned, {}},
        {"experience beyond the rules", [&] { profile.profileStatistics->Experience = 2000000000; }, experienceEarned,
         {AchievementType::ExperienceMaster}},
        {"street-event levels of 4", [&] { levels({2, 1, 1}); }, eventComplete, {}},
        {"street-event levels of 5", [&] { levels({2, 2, 1}); }, eventComplete, {AchievementType::ManOfAction}},
        {"street-event levels of 20", [&] { levels({10, 10}); }, eventComplete, {AchievementType::ManOfAction, AchievementType::TruckDriver}},
        {"cash above the mark on an event that checks something else", [&] {
             // The case before left a sum of 20, which would raise both street-event achievements
             // again once the reached list is emptied. With no levels, the 600000 in cash is the
             // only mark passed, and this event does not check it.
             levels({});
             manager->pfInventory.virtualCurrency->CashCount = 600000;
         },
         eventComplete, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with nothing reached, so its first raise depends on its state alone.
        ForgetReached();
        c.state();
        EXPECT_EQ(Raised(c.raise), c.expected);
        // State and event are the same as just before; only the reached list has changed, so
        // silence here shows that the first raise was remembered.
        EXPECT_EQ(Raised(c.raise), Types{}) << "raised again";
    }
}

TEST_F(AchievementCheckTest, NothingIsRaisedBeforeInitOrBeforeTheCachesAreRead) {
    // Written straight into the cache and well above the 500000 mark, so the balance is never the
    // reason for silence in this test.
    manager->pfInventory.virtualCurrency->CashCount = 600000;
    achievements->gameObject().SetActive(false);
    engine::GameObject* other = NewObject("NotStarted");
    other->Add<Jov::AchievementManager>();
    Step();
    EXPECT_EQ(Raised([] { Jov::Events::PlayFab::OnVirtualCurrencyChanged.Call(); }), Types{}) << "before Init";

    achievements->gameObject().SetActive(true);
    Step();
    // While this flag is down the client cannot tell what the player has already reached, and a
    // check made now could raise an old achievement again.
    manager->pfProfile.profileReady = false;
    EXPECT_EQ(Raised([] { Jov::Events::PlayFab::OnVirtualCurrencyChanged.Call(); }), Types{}) << "the reached list not read";
    manager->pfProfile.profileReady = true;
    // The same event over the same balance, with only the flag changed. This ties the silence
    // before it to the flag and shows that a check held back is not lost: the next event makes up
    // for it.
    EXPECT_EQ(Raised([] { Jov::Events::PlayFab::OnVirtualCurrencyChanged.Call(); }), Types{AchievementType::MrMoneybags});
}

}  // namespace
