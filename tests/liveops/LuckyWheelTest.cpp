// The lucky-wheel screen as the menu scene builds it, over the local service and the ad network stand-in: the
// ad spin and the ticket spin turned to the prize the backend granted, the screen's lock, and the screen with
// parts of its content missing.
#include <gtest/gtest.h>

#include <chrono>
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "backend/PlayFabManager.h"
#include "backend/support/PlayerClientFixture.h"
#include "content/play/LuckyWheelReadout.h"
#include "content/scenes/MenuLuckyWheelOffer.h"
#include "content/support/MenuCanvas.h"
#include "core/events/EventHooks.h"
#include "core/events/groups/UICommon.h"
#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/Runtime.h"
#include "engine/Scenes.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/Text.h"
#include "liveops/LuckyWheelCongratulationsPanel.h"
#include "liveops/LuckyWheelManager.h"
#include "liveops/LuckyWheelPanel.h"
#include "liveops/MediationManager.h"
#include "liveops/WheelPieRewardItem.h"
#include "models/content/ContentAdRule.h"
#include "models/content/ContentLuckyWheelReward.h"
#include "models/content/LuckyWheelReward.h"
#include "models/content/LuckyWheelRuleData.h"
#include "models/economy/EconomyItem.h"
#include "models/economy/EconomyLucky.h"
#include "models/economy/EconomyLuckyData.h"
#include "models/economy/EconomyLuckySpin.h"
#include "models/inventory/InventoryLuckySpinData.h"
#include "models/inventory/InventoryTruck.h"
#include "models/inventory/InventoryVirtualCurrency.h"
#include "models/json/ModelJson.h"
#include "models/profile/ProfileAd.h"
#include "models/profile/ProfileLuckyWheel.h"
#include "models/values/JovTimeData.h"
#include "platform/ads/AdMediation.h"
#include "platform/backend/sdk/PlayFabSdk.h"
#include "liveops/support/AdUnits.h"
#include "support/Tap.h"
#include "ui/framework/JovUIButton.h"
#include "ui/menu/UIManagerMenu.h"

namespace lucky_wheel_test {

namespace M = MAVO3::Server::Domain::Models;
using backend_testing::SeedContent;
using Jov::LuckyWheelPanel;
using testing_support::Tap;

constexpr const char* kTicket = "zanvo_lucky_spin_20";
// The only prize EditSeed leaves to the ad placement. It sits on slice 3, and at 45 degrees a
// slice that makes 3 * 45 = 135, the angle the ad test expects on the bus. The same test expects
// it to add 100000 to the cash.
constexpr const char* kSliceThree = "cash_100k";
constexpr std::uint32_t kTicketPrice = 10;  // DM, in the test seed

// The turns the bus carries, by their angle.
class TurnsHeard : public engine::Component {
public:
    void OnEnabled() override {
        // Both handlers keep the angle alone and drop the second argument. A list's length
        // therefore tells how many turns were ordered, and its entries tell where to.
        _hooks.AddLinked(this, Jov::Events::UICommon::TurnLuckyWheelRewarded,
                         [this](int angle, M::AdPlacementData&) { adTurns.push_back(angle); });
        _hooks.AddLinked(this, Jov::Events::UICommon::TurnLuckyWheelIAP,
                         [this](int angle, const std::string&) { ticketTurns.push_back(angle); });
    }
    void OnDisabled() override { _hooks.RemoveAll(); }
    std::vector<int> adTurns, ticketTurns;

private:
    Jov::EventHooks _hooks;
};

// The ad placement of the wheel always rewards slice 3's prize; tickets have two uses and sell for diamonds.
void EditSeed(SeedContent& seed) {
    // With a single reward left, the backend's pick is known beforehand and the ad test can name
    // slice, angle and cash exactly. Other placements keep their rewards.
    for (auto& placement : seed.placements)
        if (placement.placementName == "lucky_wheel_android")
            std::erase_if(placement.rewards, [](const auto& reward) { return reward.rewardName != kSliceThree; });
    // Two uses let the ticket test spend one and still hold one for the grant that is refused
    // afterwards.
    for (auto& item : seed.catalogue)
        if (item.itemId == kTicket) item.customData["UsageCount"] = 2;
    // Only the store's first item gets the new price, so the store must have at least one item and
    // its first one must be the ticket for BuyTicket's price to match.
    for (auto& store : seed.stores)
        if (store.storeId == "store_lucky_spin") store.items.front().prices = {{"DM", kTicketPrice}};
}

// A signed-in player whose caches hold what the start-up reads for the wheel (the catalogue, the spin pack,
// the wheel entry, the reward sets and the 45-minute ad rule), the ad rules with the network started, and the
// screen as the menu scene builds it. The service, the backend client and the screen read one clock.
class LuckyWheelTest : public backend_testing::PlayerClientFixture {
protected:
    LuckyWheelTest() : PlayerClientFixture(&EditSeed) {}

    // The order matters: the clock and the cached content come first, then the ad client and
    // network, then the screen, which reads them all. Tests change the caches afterwards only
    // through manager.
    void SetUp() override {
        PlayerClientFixture::SetUp();
        liveops_testing::UseTestAdUnits();
        // The lambda reads the fixture's clock at every call, so the profile's time moves on with
        // the stepped time instead of staying at the moment of set-up.
        manager->pfProfile.utcNow = [this] { return Now(); };
        auto rule = std::make_shared<M::ContentAdRule>();
        rule->LuckyWheelRuleData = std::make_shared<M::LuckyWheelRuleData>();
        rule->LuckyWheelRuleData->AdResetMinute = 45;
        manager->pfContent.contentAdRule = rule;
        // Parsed from the seed's own title data, so the slices the screen draws and the prizes the
        // service grants come from one source. The entry must exist, as the result is dereferenced
        // unchecked.
        manager->pfContent.contentLuckyWheelReward =
            M::ModelJson::Read<M::ContentLuckyWheelReward>(*service().seed().FindTitleData("LuckyWheelReward")).Value();
        manager->pfEconomy.currentCatalog =
            Sdk<platform::backend::GetCatalogItemsRequest, platform::backend::GetCatalogItemsResult>("GetCatalogItems", {"main"}).Items;
        // Only the purchase id is filled in, which is enough for the screen to offer its buy
        // button. The missing-content test clears this list to see the button go.
        auto pack = std::make_shared<M::EconomyItem<M::EconomyLuckySpin>>();
        pack->PurchaseItemId = kTicket;
        manager->pfEconomy.luckySpinList.push_back(pack);
        auto wheel = std::make_shared<M::EconomyLucky<M::IEconomyItem>>();
        wheel->PurchaseItemId = "lucky_wheel_main";
        auto data = std::make_shared<M::EconomyLuckyData>();
        data->TableId = "lucky_wheel_table_main";
        wheel->SetData(data);
        manager->pfEconomy.luckyList.push_back(wheel);
        manager->pfAchievement.statisticsOtherReady = true;
        manager->pfAd.Init(manager);
        Settle();
        NewObject("Ads")->Add<Jov::MediationManager>()->Init();
        // The ad spin needs a loaded ad, so set-up waits for one. If it never comes, the fatal
        // failure ends SetUp and the test body is not run, which keeps the null pointers below
        // from being used.
        ASSERT_TRUE(StepUntil([&] { return network().IsRewardedAdReady(); }));
        const menu_canvas_testing::MenuCanvas built = menu_canvas_testing::BuildMenuCanvas(*engine::Scenes::Active());
        content::BuildLuckyWheelAndOffer(*built.menu, *built.mainMenu, built.canvas);
        menu = built.menu;
        // Listening starts after the screen is built and before any test opens it, so the lists
        // hold the turns of the test alone.
        turns = NewObject("Heard")->Add<TurnsHeard>();
        Step();
        page = menu->luckyWheelPanel->Get<LuckyWheelPanel>();
        // The screen exists only from here on, so its clock can't be set together with the
        // profile's above. Both must agree, or the countdown would be measured from a different
        // now than the reward's stamp.
        page->utcNow = [this] { return Now(); };
    }

    // The fixture's clock counts milliseconds, which are taken as the time since the DateTime's
    // epoch.
    LuckyWheelPanel::DateTime Now() const { return LuckyWheelPanel::DateTime(std::chrono::milliseconds(clock.now)); }
    static platform::ads::AdMediation& network() { return engine::Runtime::Current().System<platform::ads::AdMediation>(); }

    // The main menu's button: the screen comes in.
    void Open() {
        // The last panel's name is set by hand beside the call, and 0.6 seconds are stepped so
        // that the screen has come in and takes taps before a test goes on.
        menu->OpenLuckyWheelPanel();
        menu->lastPanel = "luckywheel";
        StepSeconds(0.6);
    }
    // The lock is the canvas group refusing input as a whole. A single button can be off while
    // this is false, as the ad button is after its reward.
    bool Locked() const { return !page->canvasGroup->interactable(); }
    // Read from the transform, so it comes back within one turn: a wheel turned to -3735 degrees
    // reads 225, since -3735 + 11 * 360 = 225.
    float WheelAngle() const { return page->luckyWheelManager->Circle->eulerAngles().z; }
    // Names the prize by what the pointer stands on, independently of the angle that was sent. A
    // negative slice means that none is under the pointer and gives an empty string.
    std::string SliceShown() const {
        const int slice = content::play::LuckyWheelReadout::SliceUnderPointer();
        return slice < 0 ? "" : page->wheelPieRewardItemList[static_cast<std::size_t>(slice)]->ItemId;
    }
    const Jov::LuckyWheelCongratulationsPanel& Congratulations() const {
        return *page->congratulationsPanel->gameObject().Get<Jov::LuckyWheelCongratulationsPanel>();
    }
    // Only a fully faded-in pop-up counts as shown. One that is still fading is reported as not
    // shown, so tests step time before they ask.
    bool CongratulationsShown() const { return page->congratulationsPanel->opacity() >= 1; }
    // Buys straight from the service and then maps the inventory into the client's cache. The
    // screen isn't told, so a test must raise ShowLuckyPanel to see the ticket. Returns the
    // instance id, or an empty string when nothing was bought.
    std::string BuyTicket() {
        platform::backend::PurchaseItemRequest request{kTicket, "DM", kTicketPrice, "main", "store_lucky_spin"};
        auto bought = Sdk<platform::backend::PurchaseItemRequest, platform::backend::PurchaseItemResult>("PurchaseItem", request);
        manager->pfInventory.MapInventory(ItemsOfClass("LuckyWheelSpin"));
        return bought.Items.empty() ? std::string() : bought.Items.front().ItemInstanceId;
    }
    // The client's cached count, not a fresh read of the backend, so it shows whether the client
    // keeps its own statistics up to date after a spin.
    int SpinCount() const { return manager->pfAchievement.achievementStatistics.LuckyWheelSpinCount; }

    Jov::UIManagerMenu* menu = nullptr;
    LuckyWheelPanel* page = nullptr;
    TurnsHeard* turns = nullptr;
};

// Follows one ad spin in time: the tap, the reward within half a second, a check after 11 more
// seconds while the wheel still turns, and one after 12.5 when it has stopped. The prize is
// granted at the start, and the turn only shows it.
TEST_F(LuckyWheelTest, AnAdRewardTurnsTheWheelToItsSliceForTwelveSecondsAndTheAdSpinThenWaitsFromTheReward) {
    Open();
    ASSERT_EQ(page->wheelPieRewardItemList.size(), 8u);
    EXPECT_EQ(page->wheelPieRewardItemList[3]->ItemId, kSliceThree);
    EXPECT_TRUE(page->spinNowVideoButton->interactable());
    EXPECT_FALSE(page->countdownField->gameObject().activeSelf());
    // The big reward's slice: its picture turned and doubled, no owned label for a truck not owned.
    const Jov::WheelPieRewardItem& big = *page->wheelPieRewardItemList[0];
    // The doubling belongs to slice 0 alone, which is why slice 1 is checked below to keep a scale
    // of 1.
    EXPECT_FLOAT_EQ(big.itemImage->transform().localScale().x, 2);
    EXPECT_NEAR(big.itemImage->transform().localEulerAngles().z, 180, 0.01f);
    EXPECT_FALSE(big.ownedText->gameObject().activeSelf());
    EXPECT_EQ(page->wheelPieRewardItemList[1]->itemImage->transform().localScale().x, 1);
    // Slices lie at 0, 45, 90 and so on to 315 degrees. These are world angles, so they hold only
    // while the wheel itself stands at 0, before the first turn.
    for (std::size_t j = 0; j < 8; ++j)
        EXPECT_NEAR(page->wheelPieRewardItemList[j]->transform().eulerAngles().z, 45.f * static_cast<float>(j), 0.01f);
    // Taken before the tap, so that the checks below measure the change and not the seed's
    // starting values.
    const int cash = Cash(), spins = SpinCount();

    ASSERT_TRUE(Tap(page->spinNowVideoButton));
    StepSeconds(0.5);
    Settle();
    const auto rewardedAt = Now();
    // Comparing the whole list proves two things at once: the angle is 135, and exactly one turn
    // was ordered for one reward.
    ASSERT_EQ(turns->adTurns, std::vector<int>{135});
    EXPECT_TRUE(Locked());
    EXPECT_EQ(Cash(), cash + 100000) << "granted before the wheel turns";
    EXPECT_EQ(SpinCount(), spins + 1) << "the cache counts the spin as the backend does";
    // Stamped now, in UTC, whatever the backend's record read before said.
    const auto stamp = manager->pfProfile.profileAd->profileLuckyWheel->LastRewardedTime->ToDateTime();
    // Two seconds leave room for the time stepped between the reward and the reading of the clock.
    // The difference is taken as an absolute value, so a stamp in the future fails as well.
    EXPECT_LE(std::chrono::abs(rewardedAt - stamp), std::chrono::seconds(2));

    StepSeconds(11);
    EXPECT_TRUE(Locked()) << "still turning";
    EXPECT_FALSE(CongratulationsShown());
    StepSeconds(1.5);
    // -(3600 + 135 + r) with r from 0 to 35, read back as 190 to 225 degrees.
    EXPECT_GE(WheelAngle(), 190 - 0.01f);
    EXPECT_LE(WheelAngle(), 225 + 0.01f);
    // finalAngle is negative and fmod keeps the sign, so 20 whole turns are added first. With r =
    // 10 it is -3745, then 3455 after the addition, and 215 as the remainder, which is what the
    // transform reads.
    EXPECT_NEAR(std::fmod(page->luckyWheelManager->finalAngle + 7200.f, 360.f), WheelAngle(), 0.01f);
    EXPECT_EQ(SliceShown(), kSliceThree);
    EXPECT_FALSE(Locked());
    EXPECT_TRUE(CongratulationsShown());
    EXPECT_EQ(Congratulations().rewardCountText->text(), "100000");
    // The ad spin waits 45 minutes from the reward, the buy button offers spins meanwhile.
    EXPECT_FALSE(page->spinNowVideoButton->interactable());
    EXPECT_TRUE(page->countdownField->gameObject().activeSelf());
    EXPECT_TRUE(page->spinNowIAPBuyButton->gameObject().activeSelf());
    // The 12.5 seconds stepped since the reward leave roughly 44:47. The lower bound allows for a
    // few seconds more, yet would catch a wait counted from an older stamp. The upper bound
    // catches a stamp that lies ahead of now.
    EXPECT_GT(page->RemainingTime(), std::chrono::minutes(44) + std::chrono::seconds(40));
    EXPECT_LE(page->RemainingTime(), std::chrono::minutes(45));

    // Closing the pop-up brings the screen up to date; the wheel starts the next turn where it stopped.
    ASSERT_TRUE(Tap(Congratulations().closeButton));
    StepSeconds(0.5);
    EXPECT_FALSE(CongratulationsShown());
    // Bringing the screen up to date must not put the wheel back to 0, so the angle is compared
    // again after the pop-up has closed.
    EXPECT_NEAR(WheelAngle(), std::fmod(page->luckyWheelManager->finalAngle + 7200.f, 360.f), 0.01f);
}

// Goes through the ticket's states in order: none held, bought, uses unknown, one use spent, and a
// grant refused. Each part relies on the one before, above all on the pop-up left open by the
// first spin.
TEST_F(LuckyWheelTest, ATicketSpinTurnsToTheGrantedPrizeAndUsesOneUseOnceAndWithoutATicketNothingLocks) {
    Open();
    // No ticket: the button (hidden) does nothing if reached, and asks nothing.
    EXPECT_FALSE(page->spinNowIAPFreeButton->gameObject().activeSelf());
    // Fire runs the button's handler directly, which a tap could not do on a hidden button. Sent
    // counts the requests made meanwhile, so 0 shows that the handler stops before it asks the
    // backend.
    EXPECT_EQ(Sent([&] { page->spinNowIAPFreeButton->Fire(); }), 0);
    EXPECT_FALSE(Locked());

    const std::string ticket = BuyTicket();
    // BuyTicket changed only the cache. This event makes the screen read it again and put the
    // ticket button in place of both the buy and the ad button.
    Jov::Events::UICommon::ShowLuckyPanel.Call();
    ASSERT_TRUE(page->spinNowIAPFreeButton->gameObject().activeSelf());
    EXPECT_FALSE(page->spinNowIAPBuyButton->gameObject().activeSelf());
    EXPECT_FALSE(page->spinNowVideoButton->gameObject().activeSelf());
    EXPECT_EQ(page->remainingSpinText->text(), "2");
    // A ticket whose uses are not known yet shows the pack's size.
    auto& uses = manager->pfInventory.luckySpinList.front()->InventoryLuckySpinData->RemainingUsage;
    uses = 0;
    Jov::Events::UICommon::ShowLuckyPanel.Call();
    EXPECT_EQ(page->remainingSpinText->text(), LuckyWheelPanel::kUnknownSpinCountText);
    uses = 2;
    const int spins = SpinCount();

    ASSERT_TRUE(Tap(page->spinNowIAPFreeButton));
    // Checked before Settle, so the lock comes with the tap itself and not with the backend's
    // answer. A second tap in between can't spend another use.
    EXPECT_TRUE(Locked());
    Settle();
    ASSERT_EQ(turns->ticketTurns.size(), 1u);
    EXPECT_EQ(Ran("LuckyWheelGrantFunction"), 1);
    EXPECT_EQ(page->remainingSpinText->text(), "1") << "the usage answer";
    // Read again from the service, so this checks the stored count, whereas the text above only
    // shows what the client made of the answer.
    const auto held = ItemsOfClass("LuckyWheelSpin");
    ASSERT_EQ(held.size(), 1u);
    ASSERT_TRUE(held[0].CustomData && held[0].CustomData->Find("RemainingCount"));
    EXPECT_EQ(*held[0].CustomData->Find("RemainingCount"), "1") << "one use, spent once";
    EXPECT_EQ(SpinCount(), spins + 1);
    StepSeconds(12.5);
    EXPECT_FALSE(Locked());
    ASSERT_TRUE(CongratulationsShown());
    const std::string shown = SliceShown();
    // The prize of a ticket isn't fixed by the seed, so the expected angle is worked out from the
    // slice the wheel stopped on: slice 5 must have been ordered as 5 * 45 = 225. A prize found on
    // no slice would give index 8 and 360, which belongs to none.
    EXPECT_EQ(turns->ticketTurns[0], Jov::LuckyWheelPanel::kSliceDegrees *
                                         static_cast<int>(std::find_if(page->wheelPieRewardItemList.begin(),
                                                                       page->wheelPieRewardItemList.end(),
                                                                       [&](const auto& s) { return s->ItemId == shown; }) -
                                                          page->wheelPieRewardItemList.begin()));

    // A grant the backend refuses leaves the screen open to touches, the ticket's last use unspent.
    platform::backend::PlayFabError refused;
    refused.ErrorCode = platform::backend::PlayFabErrorCode::ServiceUnavailable;
    // Only the next ExecuteFunction call is refused, so the failure has to be set after the first
    // spin is complete and before the second tap.
    platform::backend::PlayFabSdk::Current().FailNextCall("ExecuteFunction", refused);
    ASSERT_TRUE(Tap(Congratulations().closeButton));
    StepSeconds(0.5);
    ASSERT_TRUE(Tap(page->spinNowIAPFreeButton));
    Settle();
    Step();
    EXPECT_FALSE(Locked());
    // Still the one turn from the first spin. Together with the open lock and the unchanged count
    // it shows that a refused grant leaves no trace on the screen.
    EXPECT_EQ(turns->ticketTurns.size(), 1u);
    EXPECT_EQ(page->remainingSpinText->text(), "1");
    EXPECT_NE(ticket, "");
}

TEST_F(LuckyWheelTest, APrizeNoSliceShowsTurnsNothingAndTheCongratulationsNameIt) {
    Open();
    const float before = WheelAngle();
    // Must exist before the event is raised, as the warning is looked for among its lines.
    engine::LogCapture log;
    // Raises the grant on the bus directly, with no ticket and no request, because the service
    // would not grant a prize that the wheel doesn't carry on demand.
    Jov::Events::UICommon::OnFreeSpin.Call(std::string("zanvo_diamond_550"));
    StepSeconds(0.5);
    EXPECT_TRUE(turns->ticketTurns.empty());
    EXPECT_FLOAT_EQ(WheelAngle(), before);
    EXPECT_FALSE(Locked());
    EXPECT_TRUE(CongratulationsShown());
    EXPECT_EQ(Congratulations().rewardCountText->text(), "550");
    bool warned = false;
    for (const auto& line : log.Lines()) warned |= line.message.find("zanvo_diamond_550 is on no slice") != std::string::npos;
    EXPECT_TRUE(warned);
}

// Each case takes one part of the content away before the screen opens.
TEST_F(LuckyWheelTest, MissingContentLeavesItsPartOffAndTheRestWorks) {
    // One row for each part taken away. The functions are plain pointers, so the lambdas can't
    // capture and get the manager handed in. The last three members are what the screen must show:
    // active slices, the buy button, and a usable ad button.
    struct Case {
        const char* name;
        void (*remove)(Jov::PlayFabManager&);
        std::size_t slices;
        bool buyShown, adSpin;
    };
    const Case cases[] = {
        {"everything there", [](Jov::PlayFabManager&) {}, 8, true, true},
        {"no reward set for the placement: an empty wheel",
         [](Jov::PlayFabManager& pm) { pm.pfContent.contentLuckyWheelReward->LuckyWheelRewardList->clear(); }, 0, true, true},
        {"no spin pack: no buy button", [](Jov::PlayFabManager& pm) { pm.pfEconomy.luckySpinList.clear(); }, 8, false, true},
        {"no ad placement: no ad spin", [](Jov::PlayFabManager& pm) { pm.pfAd.luckyWheelAdData = nullptr; }, 0, true, false},
    };
    // Copies of the lists themselves, not references. The rows clear the originals or set them to
    // null, and each pass puts all three back first, so one row's loss doesn't reach the next.
    const auto rewardSets = *manager->pfContent.contentLuckyWheelReward->LuckyWheelRewardList;
    const auto packs = manager->pfEconomy.luckySpinList;
    const auto placement = manager->pfAd.luckyWheelAdData;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        *manager->pfContent.contentLuckyWheelReward->LuckyWheelRewardList = rewardSets;
        manager->pfEconomy.luckySpinList = packs;
        manager->pfAd.luckyWheelAdData = placement;
        c.remove(*manager);
        Open();
        // Counts the slices that are switched on, not the length of the list, so slices kept in
        // the list but switched off for an empty wheel count as 0.
        std::size_t shown = 0;
        for (const auto& slice : page->wheelPieRewardItemList) shown += slice->gameObject().activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, c.slices);
        EXPECT_EQ(page->spinNowIAPBuyButton->gameObject().activeSelf(), c.buyShown);
        // An empty wheel doesn't by itself stop the ad spin: the second row expects 0 slices and a
        // usable button. Only the row without a placement expects it off.
        EXPECT_EQ(page->spinNowVideoButton->interactable(), c.adSpin);
        // Leaves by the screen's own button, so each pass also checks that it closes and the next
        // one opens it afresh from the switched-off state.
        ASSERT_TRUE(Tap(page->backButton));
        StepSeconds(0.5);
        EXPECT_FALSE(menu->luckyWheelPanel->activeSelf());
    }
}

}  // namespace lucky_wheel_test
