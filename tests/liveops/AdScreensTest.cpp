#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Content.h"
#include "content/scenes/GameScene.h"
#include "content/scenes/MenuWatchToEarn.h"
#include "content/support/MenuCanvas.h"
#include "core/events/EventHooks.h"
#include "core/events/groups/UICommon.h"
#include "engine/GameObject.h"
#include "engine/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "liveops/WatchToEarnButton.h"
#include "liveops/WatchToEarnPanel.h"
#include "models/profile/AdPlacementData.h"
#include "support/EngineTest.h"
#include "support/Tap.h"
#include "ui/framework/JovUIButton.h"
#include "ui/gameplay/UIManagerGamePlay.h"
#include "ui/menu/UIManagerMenu.h"

namespace ad_screens_test {

namespace M = MAVO3::Server::Domain::Models;

// The watch-to-earn indexes the bus carries.
class IndexesHeard : public engine::Component {
public:
    void OnEnabled() override {
        _hooks.AddLinked(this, Jov::Events::UICommon::WatchToEarn, [this](int index) { indexes.push_back(index); });
    }
    void OnDisabled() override { _hooks.RemoveAll(); }
    std::vector<int> indexes;

private:
    Jov::EventHooks _hooks;
};

class AdScreensTest : public testing_support::EngineTest {};

TEST_F(AdScreensTest, ASlotTakesItsPlacementsNameAndTheLookItsRewardNamesWithCashWinningOverDiamonds) {
    const menu_canvas_testing::MenuCanvas built = menu_canvas_testing::BuildMenuCanvas(*engine::Scenes::Active());
    content::BuildWatchToEarn(*built.menu, *built.mainMenu);
    auto* heard = NewObject("Heard")->Add<IndexesHeard>();
    Step();
    Jov::WatchToEarnButton& slot = *built.menu->watchToEarnPanel->Get<Jov::WatchToEarnPanel>()->watchToEarnButton;
    struct Case {
        const char* rewardName;
        bool cash;
    };
    for (const Case& c : {Case{"reward_cash_5000", true}, Case{"reward_diamond_5", false},
                          Case{"reward_diamond_and_cash", true}}) {
        SCOPED_TRACE(c.rewardName);
        slot.Set(M::AdPlacementData(3, "watch_earn_3_android", "plc_we_3", "rwd", c.rewardName, M::AdType::WatchToEarn));
        EXPECT_EQ(slot.gameObject().name(), "watch_earn_3_android");
        EXPECT_EQ(slot.placementName, "watch_earn_3_android");
        EXPECT_EQ(slot.backgroundImageCash->gameObject().activeSelf(), c.cash);
        EXPECT_EQ(slot.watchButtonBackgroundCash->gameObject().activeSelf(), c.cash);
        EXPECT_EQ(slot.backgroundImageDiamond->gameObject().activeSelf(), !c.cash);
        EXPECT_EQ(slot.watchButtonBackgroundDiamond->gameObject().activeSelf(), !c.cash);
    }
    // Set again, the button asks for the ad of the slot's index once.
    slot.watchButton->Fire();
    EXPECT_EQ(heard->indexes, std::vector<int>{3});
}

TEST_F(AdScreensTest, TheDrivesRemoveAdsOfferStartsHiddenAndItsCloseButtonTakesItDown) {
    content::RegisterAll();
    LoadScene(content::kGameScene, &content::BuildGameScene);
    Step();
    Jov::UIManagerGamePlay* ui = Jov::UIManagerGamePlay::Instance.get();
    ASSERT_TRUE(ui && ui->removeAdsPanel);
    EXPECT_EQ(ui->removeAdsPanel->name(), "RemoveAdsPanel");
    EXPECT_FALSE(ui->removeAdsPanel->activeSelf());
    ui->removeAdsPanel->SetActive(true);
    const auto* close = ui->removeAdsPanel->FindBelow<engine::Button>();
    ASSERT_TRUE(close);
    EXPECT_TRUE(testing_support::Tap(close));
    EXPECT_FALSE(ui->removeAdsPanel->activeSelf());
}

}  // namespace ad_screens_test
