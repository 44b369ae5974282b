/*
 * Checks an overlay that loads numbered sprites, plays them in order, holds the last one and then
 * fades out. Playback is started directly or by a VIP change, and the counting subclass reports
 * when the effect hook and the completion hook run. Tests hold back single loads or stop the game
 * clock to separate the stages: frames and waits follow game time, the fade follows real time. The
 * VIP level is read from the backend cache, which the tests write themselves before raising the
 * event.
 */
#include <memory>
#include <string>

#include "backend/PlayFabManager.h"
#include "core/events/groups/PlayFab.h"
#include "core/events/groups/UIMenu.h"
#include "engine/Time.h"
#include "engine/resources/AssetCatalogue.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Streaming.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "models/profile/ProfileStatistics.h"
#include "support/EngineTest.h"
#include "ui/framework/UIAnimationPlayer.h"

namespace {

using engine::Streaming;

// A subclass that only counts its two hooks.
class CountingAnimation : public Jov::UIAnimationPlayer {
public:
    int played = 0;
    int completed = 0;

    ENGINE_COPYABLE(Jov::UIAnimationPlayer);

protected:
    void OnPlayAnimation() override { ++played; }
    void OnAnimationCompleted() override { ++completed; }
};

// An overlay of three frames "levelup_0" to "levelup_2", hidden, beside the backend client's cache.
class UIAnimationPlayerTest : public testing_support::EngineTest {
protected:
    UIAnimationPlayerTest() {
        for (int frame = 0; frame < 3; ++frame) {
            const std::string key = "levelup_" + std::to_string(frame);
            engine::AssetCatalogue::Register<engine::Sprite>(
                key, [key] { return std::make_unique<engine::Sprite>(key, nullptr, engine::Rect{}); });
        }
        backend = NewObject("GameManager")->Add<Jov::PlayFabManager>();
        engine::GameObject* overlay = NewObject("LevelUpOverlay");
        // The overlay stays inactive until its panel, image and frame settings are filled in, so
        // that activation finds them in place.
        overlay->SetActive(false);
        player = overlay->Add<CountingAnimation>();
        player->animationPanel = overlay->Add<engine::PanelGroup>();
        player->animationPanel->setOpacity(0);
        player->mainImage = overlay->Add<engine::Image>();
        player->imageName = "levelup_";
        player->imageCount = 3;
        overlay->SetActive(true);
        Step();
    }
    // The time scale is static, and a failed ASSERT leaves a test early, so it is restored here to
    // keep a pause from reaching the next test.
    ~UIAnimationPlayerTest() override { engine::Time::setTimeScale(1); }

    std::string Shown() const {
        engine::Sprite* sprite = player->mainImage->sprite();
        return sprite ? sprite->name() : "";
    }
    float Opacity() const { return player->animationPanel->opacity(); }
    // Changes only the cached level; a test has to raise OnVIPChanged itself for the player to
    // react.
    void SetVipLevel(int level) { backend->pfProfile.profileStatistics->VIPLevel = level; }

    Jov::PlayFabManager* backend = nullptr;
    CountingAnimation* player = nullptr;
};

TEST_F(UIAnimationPlayerTest, FramesLoadedOnDifferentFramesPlayAsOneSequence) {
    for (int frame = 0; frame < 3; ++frame) Streaming::Test::HoldKey("levelup_" + std::to_string(frame));
    player->ShowLevelUpPanel();
    EXPECT_EQ(player->spriteNameList, (std::vector<std::string>{"levelup_0", "levelup_1", "levelup_2"}));
    // Loads finish in the order 2, 0, 1, two steps apart, yet playback must follow the name list
    // and end on frame 2.
    for (int frame : {2, 0, 1}) {
        Streaming::Test::ReleaseHeld("levelup_" + std::to_string(frame));
        Step(2);
    }
    ASSERT_TRUE(StepUntil([&] { return player->played > 0; }));
    EXPECT_EQ(Shown(), "levelup_2") << "the last frame is held";
    ASSERT_TRUE(StepUntil([&] { return player->completed > 0; }));
    // Waits on after completion so that a second run of either hook would show in the counts.
    StepSeconds(5);
    EXPECT_EQ(player->played, 1);
    EXPECT_EQ(player->completed, 1);
    EXPECT_TRUE(player->loadedSpriteList.empty());
    EXPECT_TRUE(player->spriteNameList.empty());
    EXPECT_FLOAT_EQ(Opacity(), 0);
    EXPECT_TRUE(player->gameObject().activeSelf()) << "the overlay stays active after its fade";
}

TEST_F(UIAnimationPlayerTest, APauseHoldsTheFramesButNotTheFinalFade) {
    player->ShowLevelUpPanel();
    ASSERT_TRUE(StepUntil([&] { return !Shown().empty(); }));
    EXPECT_EQ(Shown(), "levelup_0");
    EXPECT_FLOAT_EQ(Opacity(), 1);
    engine::Time::setTimeScale(0);
    StepSeconds(1);
    EXPECT_EQ(Shown(), "levelup_0") << "paused on the first frame";
    engine::Time::setTimeScale(1);
    ASSERT_TRUE(StepUntil([&] { return player->played == 1; }));
    ASSERT_TRUE(StepUntil([&] { return Opacity() < 1; }, 60 * 4)) << "the fade starts 3 s after the effect";
    // Stops the game clock just after the fade has begun. A quarter second of real time finishes
    // the fade, while completion still waits for game time.
    engine::Time::setTimeScale(0);
    StepSeconds(0.25);
    EXPECT_FLOAT_EQ(Opacity(), 0) << "the fade counts real time";
    EXPECT_EQ(player->completed, 0) << "the last wait is on game time";
    engine::Time::setTimeScale(1);
    ASSERT_TRUE(StepUntil([&] { return player->completed == 1; }, 70));
}

TEST_F(UIAnimationPlayerTest, AVipChangePlaysOnlyWhenTheLevelDiffersFromTheRecordedOne) {
    SetVipLevel(2);
    // Showing the VIP panel records level 2, so the change event that follows finds no difference.
    Jov::Events::UIMenu::ShowVipPanel.Call();
    EXPECT_EQ(player->currentVipLevel, 2);
    Jov::Events::PlayFab::OnVIPChanged.Call();
    // Six seconds cover a whole run, as the second half of this test shows, so zero counts here
    // mean that nothing was started.
    StepSeconds(6);
    EXPECT_EQ(Streaming::Test::LoadCount("levelup_0"), 0);
    EXPECT_EQ(player->played, 0);

    SetVipLevel(3);
    Jov::Events::PlayFab::OnVIPChanged.Call();
    EXPECT_EQ(player->currentVipLevel, 3);
    StepSeconds(6);
    EXPECT_EQ(Streaming::Test::LoadCount("levelup_0"), 1);
    EXPECT_EQ(player->played, 1);
    EXPECT_EQ(player->completed, 1);
}

TEST_F(UIAnimationPlayerTest, NoFramesLoadNothingAndPlayNothing) {
    // With a count of zero there are no names to load, and the panel must stay invisible instead
    // of fading in empty.
    player->imageCount = 0;
    player->ShowLevelUpPanel();
    StepSeconds(6);
    EXPECT_EQ(Streaming::Test::LoadCount("levelup_0"), 0);
    EXPECT_EQ(player->played, 0);
    EXPECT_FLOAT_EQ(Opacity(), 0);
}

}  // namespace
