/*
 * Checks which service call or server function each bus event of the backend client leads to, and
 * how many. The first fixture signs in a bare client and counts calls at the moment of sending;
 * the second uses a player with a truck and also counts what ran or was stored on the service.
 * Most checks have the same shape: read a running total, raise one event, and compare the
 * difference. Events are raised directly on the static bus groups, so no screen takes part, and
 * several checks repeat this with the client's object switched off.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "backend/PlayFabManager.h"
#include "backend/support/FunctionFixture.h"
#include "backend/support/PlayerClientFixture.h"
#include "core/events/EventTable.h"
#include "core/events/groups/GamePlay.h"
#include "core/events/groups/JovScene.h"
#include "core/events/groups/Mediation.h"
#include "core/events/groups/Multiplayer.h"
#include "core/events/groups/SpawnMultiplayer.h"
#include "core/events/groups/PlayFab.h"
#include "core/events/groups/UICommon.h"
#include "core/events/groups/UIGamePlay.h"
#include "core/events/groups/UIInitialize.h"
#include "core/events/groups/UIMenu.h"
#include "engine/GameObject.h"
#include "models/customize/CustomizeInventoryShop.h"
#include "models/customize/CustomizeInventoryShopPaintData.h"
#include "models/customize/CustomizePurchaseShop.h"
#include "models/economy/EconomyHorn.h"
#include "models/economy/EconomyItem.h"
#include "models/economy/JovCurrency.h"
#include "models/online/RandomPlayer.h"
#include "models/profile/AdPlacementData.h"
#include "models/profile/ViolationCount.h"
#include "platform/backend/service/Database.h"
#include "models/profile/MissionData.h"
#include "models/profile/ProfileGeneral.h"

namespace {

namespace M = MAVO3::Server::Domain::Models;
using platform::backend::PlayFabSdk;

// The backend client on its own, signed in, with its bus handlers in place; the start-up is not run.
class CommandMapTest : public backend_testing::FunctionFixture {
protected:
    CommandMapTest() {
        backendObject = NewObject("Backend");
        manager = backendObject->Add<Jov::PlayFabManager>();
        Step();
        SignIn("device-command-map");
    }

    // How many calls of that name one action sends, counted before any answer arrives.
    int Sent(const std::string& call, const std::function<void()>& action) {
        // The count keeps running from the sign-in and from earlier rows, so only the difference
        // belongs to the action. No step is taken in between, which leaves out calls that are sent
        // in reaction to an answer.
        const int before = PlayFabSdk::Current().CallCount(call);
        action();
        return PlayFabSdk::Current().CallCount(call) - before;
    }

    engine::GameObject* backendObject = nullptr;
    Jov::PlayFabManager* manager = nullptr;
};

TEST_F(CommandMapTest, PurchasesInGameCurrencyGoToTheCatalogueAndRealMoneyIsLeftToTheStore) {
    using Purchase = std::function<void(const std::string&, M::JovCurrency&)>;
    // The price goes to the events as a non-const reference, which is why the rows take it that
    // way and the loop below builds a new one for each call.
    const std::vector<std::pair<const char*, Purchase>> events = {
        {"ShowroomTruckPurchase", [](const std::string& id, M::JovCurrency& p) { Jov::Events::UIMenu::ShowroomTruckPurchase.Call(id, p); }},
        {"PurchaseProPack", [](const std::string& id, M::JovCurrency& p) { Jov::Events::UICommon::PurchaseProPack.Call(id, p); }},
        {"ShopPurchaseDiamond", [](const std::string& id, M::JovCurrency& p) { Jov::Events::UIMenu::ShopPurchaseDiamond.Call(id, p); }},
        {"ShopPurchaseCash", [](const std::string& id, M::JovCurrency& p) { Jov::Events::UIMenu::ShopPurchaseCash.Call(id, p); }},
        {"ShopPurchaseBundle", [](const std::string& id, M::JovCurrency& p) { Jov::Events::UIMenu::ShopPurchaseBundle.Call(id, p); }},
        {"ShopPurchaseBoost", [](const std::string& id, M::JovCurrency& p) { Jov::Events::UIMenu::ShopPurchaseBoost.Call(id, p); }},
        {"ShopPurchaseCharacter", [](const std::string& id, M::JovCurrency& p) { Jov::Events::UIMenu::ShopPurchaseCharacter.Call(id, p); }},
    };
    // Seven events in five currencies give 35 purchases in a row. With the answers held, none of
    // them can change the client's state or start further calls between two rows.
    PlayFabSdk::Current().HoldAnswers(true);
    for (const auto& [name, raise] : events)
        for (const M::CurrencyCode code : {M::CurrencyCode::RM, M::CurrencyCode::CM, M::CurrencyCode::DM,
                                           M::CurrencyCode::TC, M::CurrencyCode::None}) {
            M::JovCurrency price;
            price.CurrencyCode = code;
            price.Amount = 100;
            // Only RM is kept away from PurchaseItem. CM, DM, TC and even None each send exactly
            // one call, so the choice is made by excluding real money and not by listing the
            // accepted currencies.
            EXPECT_EQ(Sent("PurchaseItem", [&] { raise("some_item", price); }), code == M::CurrencyCode::RM ? 0 : 1)
                << name << " in " << M::ModelEnum::Name(code);
        }
}

TEST_F(CommandMapTest, ProfileCreationSendsEveryWriteAtOnceAndTheAnswerMovesTheProfileOn) {
    manager->pfAuthentication.DisplayName = "Alex";
    manager->pfAuthentication.Language = "en";
    // The state is put back to Create so that the change at the end can only come from this run.
    manager->pfProfile.profileGeneral->ProfileState = M::ProfileState::Create;
    // While answers are held, every call counted below must have been sent by the handler itself
    // and not by the answer to an earlier call. Chaining the writes one after another would make
    // these counts fall short.
    PlayFabSdk::Current().HoldAnswers(true);
    auto& sdk = PlayFabSdk::Current();
    const int names = sdk.CallCount("UpdateUserTitleDisplayName"), languages = sdk.CallCount("SetProfileLanguage");
    const int writes = sdk.CallCount("UpdateUserData"), functions = sdk.CallCount("ExecuteFunction");
    Jov::Events::UIInitialize::CreateProfile.Call();
    EXPECT_EQ(sdk.CallCount("UpdateUserTitleDisplayName") - names, 1);
    EXPECT_EQ(sdk.CallCount("SetProfileLanguage") - languages, 1);
    EXPECT_EQ(sdk.CallCount("UpdateUserData") - writes, 5) << "two profile records and three settings records";
    EXPECT_EQ(sdk.CallCount("ExecuteFunction") - functions, 1) << "the profile-creation function";

    sdk.HoldAnswers(false);
    // Calls that answers set off count as pending too, so the wait ends when the whole exchange
    // has run dry and not just the first round.
    ASSERT_TRUE(StepUntil([] { return PlayFabSdk::Current().PendingCount() == 0; }));
    // The display name must survive the answers unchanged.
    EXPECT_EQ(manager->pfAuthentication.DisplayName, "Alex");
    // Either state passes, because the point is that the profile has left Create; which of the two
    // follows is not fixed here.
    const M::ProfileState state = manager->pfProfile.profileGeneral->ProfileState;
    EXPECT_TRUE(state == M::ProfileState::Tutorial || state == M::ProfileState::Done) << M::ModelEnum::Name(state);
}

TEST_F(CommandMapTest, SettingsCommandsOfBothScenesEachWriteTheirRecord) {
    const std::vector<std::pair<const char*, std::function<void()>>> events = {
        {"UIMenu.UpdateGeneralSettings", [] { Jov::Events::UIMenu::UpdateGeneralSettings.Call(); }},
        {"UIGamePlay.UpdateGeneralSettings", [] { Jov::Events::UIGamePlay::UpdateGeneralSettings.Call(); }},
        {"UIMenu.UpdateSoundSettings", [] { Jov::Events::UIMenu::UpdateSoundSettings.Call(); }},
        {"UIGamePlay.UpdateSoundSettings", [] { Jov::Events::UIGamePlay::UpdateSoundSettings.Call(); }},
        {"UIMenu.UpdateControlSettings", [] { Jov::Events::UIMenu::UpdateControlSettings.Call(); }},
        {"UIGamePlay.UpdateControlSettings", [] { Jov::Events::UIGamePlay::UpdateControlSettings.Call(); }},
    };
    // The menu and the drive have separate events for the same three records. Expecting exactly
    // one write for each catches an event without a handler as well as one that is handled twice.
    for (const auto& [name, raise] : events) EXPECT_EQ(Sent("UpdateUserData", raise), 1) << name;
}

TEST_F(CommandMapTest, TheTimeProfileIsSavedOnlyWhenADriveIsLeftForTheMenu) {
    PlayFabSdk::Current().HoldAnswers(true);
    // The same action is raised from three different scenes and expected to write 0, 1 and 0
    // times, so the result depends on the scene being left and not on the target alone.
    const auto startMenuLoad = [] { Jov::Events::JovScene::SceneLoadStarted.Call(Jov::JovSceneType::MenuScene, {}); };
    EXPECT_EQ(manager->currentSceneType, Jov::JovSceneType::Initialize);
    EXPECT_EQ(Sent("UpdateUserData", startMenuLoad), 0) << "from the start-up scene";

    // The completed event is what sets currentSceneType; the started event is then judged against
    // that scene, so the order of these calls matters.
    Jov::Events::JovScene::SceneLoadCompleted.Call(Jov::JovSceneType::GameScene);
    EXPECT_EQ(manager->currentSceneType, Jov::JovSceneType::GameScene);
    EXPECT_EQ(Sent("UpdateUserData", [] {
                  Jov::Events::JovScene::SceneLoadStarted.Call(Jov::JovSceneType::GameScene, {});
              }),
              0) << "from one drive to another";
    // This is the one pair that saves: the current scene is GameScene and the target is MenuScene.
    EXPECT_EQ(Sent("UpdateUserData", startMenuLoad), 1);

    Jov::Events::JovScene::SceneLoadCompleted.Call(Jov::JovSceneType::MenuScene);
    EXPECT_EQ(Sent("UpdateUserData", startMenuLoad), 0) << "from the menu";
}

TEST_F(CommandMapTest, ASelectedDriveIsTheProfilesOwnCopyAndTheHandlersOutliveDisabling) {
    M::MissionData drive;
    drive.MissionId = "free-drive";
    Jov::Events::UIMenu::SelectFreeDrive.Call(drive);
    ASSERT_TRUE(manager->pfProfile.selectedMissionData);
    // The caller's object is changed after the event. If the profile had kept a reference to it,
    // the next line would read the new text.
    drive.MissionId = "changed by the screen";
    EXPECT_EQ(manager->pfProfile.selectedMissionData->MissionId, "free-drive");

    // Commands keep working for the life of the process, also while the client's object is switched off.
    backendObject->SetActive(false);
    EXPECT_EQ(Sent("UpdateUserData", [] { Jov::Events::UIMenu::ProfileFavoriteTruckSelect.Call("truck_daf_xf_018"); }), 1);
    EXPECT_EQ(manager->pfProfile.profileGeneral->FavoriteTuckId, "truck_daf_xf_018");
    M::MissionData quick;
    // Selecting a mission is local and sends nothing. The default record replaces the earlier
    // drive as a whole, so the id goes from free-drive to empty and is not merged.
    EXPECT_EQ(Sent("UpdateUserData", [&] { Jov::Events::UIMenu::SelectQuickMission.Call(quick); }), 0);
    EXPECT_EQ(manager->pfProfile.selectedMissionData->MissionId, "");
}

// The truck, customisation and reward commands, for a player who owns a selected truck and a paint.
class TruckCommandMapTest : public backend_testing::PlayerClientFixture {
protected:
    // Every handler of the backend client on the bus.
    std::size_t HandlersAdded() const {
        // Only handlers registered for this manager are counted, so listeners that other objects
        // put on the same events do not disturb the total.
        std::size_t handlers = 0;
        for (const auto& group : Jov::EventTable::Groups())
            for (const auto& entry : group.events) handlers += entry.event->HandlerCountOf(manager);
        return handlers;
    }
};

TEST_F(TruckCommandMapTest, EachCommandStartsItsOneFunctionAlsoWhileTheClientIsDisabled) {
    // The equip order below takes the first paint, and front() on an empty list would be
    // undefined.
    ASSERT_FALSE(manager->pfInventory.paintList.empty());
    M::CustomizeInventoryShop equip;
    auto paint = std::make_shared<M::CustomizeInventoryShopPaintData>();
    // The entry points at the player's own inventory item, so the equip command names something
    // the player really owns.
    paint->inventoryItem = manager->pfInventory.paintList.front();
    equip.paintList->push_back(paint);
    M::CustomizePurchaseShop buy;
    M::OrderedMap<std::uint32_t> price;
    price.Set("CM", 500);
    // The item takes its id and price first, and the horn record is attached separately on the
    // next line; both use the same id, horn_000.
    buy.hornList->push_back(std::make_shared<M::EconomyItem<M::EconomyHorn>>("horn_000", price));
    buy.hornList->front()->AddEconomyItem(std::make_shared<M::EconomyHorn>("horn_000"));
    M::ViolationCount before, after;
    after.AccidentViolationCount = 1;

    // The left column is the function name as the service counts it, which does not always follow
    // the event name: MyTrucksFuelTankUpgrade starts TruckNitroUpgradeFunction. The rows that
    // capture by reference use the records built above, which therefore have to outlive the loop.
    const std::vector<std::pair<const char*, std::function<void()>>> rows = {
        {"TruckEngineUpgradeFunction", [] { Jov::Events::UIMenu::MyTrucksEngineUpgrade.Call(); }},
        {"TruckTurboUpgradeFunction", [] { Jov::Events::UIMenu::MyTrucksTurboUpgrade.Call(); }},
        {"TruckTireUpgradeFunction", [] { Jov::Events::UIMenu::MyTrucksTireUpgrade.Call(); }},
        {"TruckGearboxUpgradeFunction", [] { Jov::Events::UIMenu::MyTrucksGearboxUpgrade.Call(); }},
        {"TruckSuspensionUpgradeFunction", [] { Jov::Events::UIMenu::MyTrucksSuspensionUpgrade.Call(); }},
        {"TruckNitroUpgradeFunction", [] { Jov::Events::UIMenu::MyTrucksFuelTankUpgrade.Call(); }},
        {"OnTruckTuningStanceChanged", [] { Jov::Events::UIMenu::TruckTuningStanceData.Call("0.1", "1"); }},
        {"CustomizeSelectFunction", [&] { Jov::Events::UIMenu::UseCustomizeInventoryShop.Call(equip); }},
        {"CustomizeBuyFunction", [&] { Jov::Events::UIMenu::BuyAndUseCustomizePurchaseShop.Call(buy); }},
        {"TruckDataControlFunction", [&] { Jov::Events::PlayFab::TruckDataControl.Call(truckId); }},
        {"VipFillFunction", [] { Jov::Events::UIMenu::VipFill.Call(1); }},
        {"DailyLoginClaimFunction", [] { Jov::Events::UICommon::DailyLoginRewardClaim.Call(); }},
        {"CheckViolationFunction", [&] { Jov::Events::GamePlay::ViolationCheck.Call(before, after); }},
    };
    // This is the total over all event groups, so adding or removing a handler of the client means
    // changing both numbers here.
    EXPECT_EQ(HandlersAdded(), 69u);
    manager->gameObject().SetActive(false);
    EXPECT_EQ(HandlersAdded(), 69u) << "disabling removes no handler";
    for (const auto& [function, raise] : rows) {
        // Sending and running are checked apart: one call must leave at once, and after settling
        // the named function must have run exactly once more. Settling in each row also keeps late
        // work out of the next one.
        const int ran = Ran(function);
        EXPECT_EQ(Sent(raise), 1) << function;
        Settle();
        EXPECT_EQ(Ran(function), ran + 1) << function;
    }
}

// The rewarded-ad and online-play rows, while the client is disabled too.
TEST_F(TruckCommandMapTest, EachAdAndOnlineCommandStartsItsOperationOnTheService) {
    // How many rows of the player the service keeps in `table`, `where` narrowing them.
    const auto rows = [&](const std::string& table, const std::string& where) {
        // Only the player id is bound. The table name and the extra condition are pasted into the
        // statement, so a non-empty condition has to bring its own leading AND.
        auto count = service().db().Prepare("SELECT COUNT(*) FROM " + table + " WHERE player_id = ?" + where);
        count.BindAll(playerId);
        return count.Step() ? static_cast<int>(count.Int(0)) : 0;
    };
    // The name is the text stored in the table, which is not always the row's label: Started is
    // stored as Start and Ended as End.
    const auto activity = [&](const char* name) { return rows("ad_activity", std::string(" AND activity = '") + name + "'"); };
    // The seeded first watch-to-earn placement, as the ad module hands it over once it granted the reward.
    M::AdPlacementData placement(0, "watch_earn_0_android", "plc_we_0", "rwd_we_0", "reward_cash_5000", M::AdType::WatchToEarn);
    placement.AdState = M::AdState::Rewarded;
    std::vector<M::RandomPlayer> room = {M::RandomPlayer(playerId, "")};

    // Each row pairs an event with a function that reads a running total, so rows that end in a
    // table and rows that end in a server function can share one loop.
    struct Row {
        const char* name;
        std::function<void()> raise;
        std::function<int()> counted;
    };
    const std::vector<Row> table = {
        {"Opened", [&] { Jov::Events::Mediation::OnRewardedVideoAdOpened.Call(placement); }, [&] { return activity("Opened"); }},
        {"Started", [&] { Jov::Events::Mediation::OnRewardedVideoAdStarted.Call(placement); }, [&] { return activity("Start"); }},
        {"Ended", [&] { Jov::Events::Mediation::OnRewardedVideoAdEnded.Call(placement); }, [&] { return activity("End"); }},
        {"Closed", [&] { Jov::Events::Mediation::OnRewardedVideoAdClosed.Call(placement); },
         [&] { return activity("Closed") + Ran("ProfileAdGetFunction"); }},
        {"Rewarded", [&] { Jov::Events::Mediation::OnRewardedVideoAdRewarded.Call(placement); },
         [&] { return rows("ad_views", "") + Ran("ProfileAdGetFunction"); }},
        {"StablePlayerList", [&] { Jov::Events::Multiplayer::StablePlayerList.Call(0, 1, room); },
         [&] { return Ran("MultiplayerRandomPlayerGetFunction"); }},
        {"MultiplayerTruckCharacter", [&] { Jov::Events::SpawnMultiplayer::MultiplayerTruckCharacter.Call(playerId, truckId, ""); },
         [&] { return Ran("MultiplayerPlayerTruckInfoGetFunction"); }},
    };
    manager->gameObject().SetActive(false);
    for (const Row& row : table) {
        const int before = row.counted();
        row.raise();
        // Closed and Rewarded both count ProfileAdGetFunction. Without settling here, a run
        // started by one could be added to the other's difference.
        Settle();
        // The closed and rewarded rows start two operations each: the report or claim and the ad timers.
        const int expected = std::string(row.name) == "Closed" || std::string(row.name) == "Rewarded" ? 2 : 1;
        EXPECT_EQ(row.counted() - before, expected) << row.name;
    }
}

}  // namespace
