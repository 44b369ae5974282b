/*
 * Checks the watch-to-earn slot in the menu, the remove-ads offer in the drive and the hint that
 * animates a watch button. The slot test builds the menu canvas, feeds placements to one slot and
 * listens on the event bus for the index its button sends. The offer test loads the whole game
 * scene and taps a real button. The hint test builds its own objects and follows their positions
 * and scales through game time, each phase timed from the end of the one before.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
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
#include "engine/Transform.h"
#include "engine/Time.h"
#include "liveops/WatchEarnAnimation.h"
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
        // The hook is linked to this component and dropped again in OnDisabled, so the handler's
        // captured pointer is not used after the component is disabled.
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
    // The diamond case sits between two cash ones, so Set must also undo the look it gave before.
    // The last name holds both words and expects the cash look.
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
    // Set ran three times with index 3; a click handler added at each call would give {3, 3, 3}
    // here.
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
    // The test shows the panel itself, so the tap has something to take down.
    ui->removeAdsPanel->SetActive(true);
    const auto* close = ui->removeAdsPanel->FindBelow<engine::Button>();
    ASSERT_TRUE(close);
    EXPECT_TRUE(testing_support::Tap(close));
    EXPECT_FALSE(ui->removeAdsPanel->activeSelf());
}

TEST_F(AdScreensTest, TheHintSlidesTheCursorInPulsesThePictureSlidesItOutAndStartsAgainInGameTime) {
    engine::GameObject* button = NewObject("WatchEarnButton");
    auto* hint = button->Add<Jov::WatchEarnAnimation>();
    hint->watchEarnImage = button->Add<engine::Image>();
    engine::GameObject* cursor = engine::GameObject::Create("Cursor", button);
    hint->cursorImage = cursor->Add<engine::Image>();
    // One cycle with these values is a 1 s pause, 0.5 s in, 0.25 s out to scale 1.5, 0.25 s back
    // and 0.5 s out.
    hint->restartTime = 1;
    hint->endValue = 40;
    hint->duration = 0.5f;
    hint->scaleValue = 1.5f;
    hint->scaleDuration = 0.25f;
    // The slide moves the cursor while the pulse scales the button, so the two readings come from
    // different objects.
    const auto x = [&] { return cursor->transform().localPosition().x; };
    const auto scale = [&] { return button->transform().localScale().x; };
    const auto near = [](float a, float b) { return std::abs(a - b) < 1e-3f; };
    // Each step within a few frames of its time: the pause and the slide in, the pulse out and back, the slide
    // out.
    const auto within = [&](double seconds, const std::function<bool()>& reached) {
        const double from = engine::Time::gameTime();
        // The upper limit is in frames: 1.5 s allows 1.5 * 60 + 10 = 100 of them.
        if (!StepUntil(reached, static_cast<int>(seconds * 60) + 10)) return false;
        // Arriving early fails too: a 1.5 s phase must take at least 1.45 s of game time.
        return engine::Time::gameTime() - from >= seconds - 0.05;
    };
    // The 1.5 s is the pause of 1 plus the slide of 0.5. These four checks must stay in order, as
    // each starts its clock where the last one stopped.
    EXPECT_TRUE(within(1.5, [&] { return near(x(), 40); }));
    EXPECT_TRUE(within(0.25, [&] { return near(scale(), 1.5f); }));
    EXPECT_TRUE(within(0.25, [&] { return near(scale(), 1); }));
    EXPECT_TRUE(within(0.5, [&] { return near(x(), Jov::WatchEarnAnimation::kCursorRestX); }));
    engine::Time::setTimeScale(0);
    // Three stepped seconds are twice what the cursor needs to reach 40, so its staying at rest
    // shows that the pause counts game time.
    StepSeconds(3);
    EXPECT_TRUE(near(x(), Jov::WatchEarnAnimation::kCursorRestX)) << "paused, the next cycle waits";
    engine::Time::setTimeScale(1);
    // No game time passed while paused, so the full 1.5 s still lies ahead.
    EXPECT_TRUE(within(1.5, [&] { return near(x(), 40); })) << "the cycle starts again";
}

}  // namespace ad_screens_test
