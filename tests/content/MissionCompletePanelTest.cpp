// The mission-complete screen as the game scene lays it out: one level arithmetic with the backend helper and
// the developer tool, the experience bar across level-ups, the reveal's order and counters, and what the
// screen leaves behind.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "backend/PF_Profile_Helper.h"
#include "backend/PF_Test.h"
#include "content/scenes/GameSceneMissionComplete.h"
#include "content/scenes/MenuWidgets.h"
#include "content/support/ExperienceRules.h"
#include "core/events/EventHooks.h"
#include "core/events/groups/UIGamePlay.h"
#include "core/support/DriveFixture.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/MissionCompleteAnimations.h"
#include "gameplay/MissionCompletePanel.h"
#include "models/profile/ProfileStatistics.h"
#include "ui/framework/PanelActivator.h"

namespace mission_complete_test {

namespace M = MAVO3::Server::Domain::Models;
using Jov::MissionCompletePanel;
using Rows = std::vector<std::tuple<int, int, int>>;

// Levels 1 to 10, each costing 100 more than the one before: 100, 200 ... 1000.
const Rows kSteps100 = {{0, 10, 100}};

// Puts the screen under a canvas in a loaded scene, on top of the drive fixture, whose backend and
// gameplay the tests fill in. The panel works out and shows the numbers, the animations component
// on the same object runs the reveal, and the developer tool is there to compare level needs
// against.
class MissionCompletePanelTest : public drive_testing::DriveFixture {
protected:
    MissionCompletePanelTest() {
        LoadScene("MissionComplete", [this](engine::Scene& scene) {
            engine::GameObject* canvas = scene.CreateRoot("GamePlayCanvas");
            canvas->Add<engine::Canvas>();
            canvas->Add<engine::RectTransform>();
            // The screen starts hidden and Show brings it up through its canvas group. The object
            // itself is active, so its components start in the two steps below.
            screen = content::menu_widgets::HiddenScreen("MissionCompletePanel", canvas);
            content::BuildMissionCompletePanel(screen);
        });
        Step(2);
        panel = screen->Get<MissionCompletePanel>();
        reveal = screen->Get<Jov::MissionCompleteAnimations>();
        tool = NewObject("PF_Test")->Add<Jov::PF_Test>();
        // The tool reads the same backend as the panel, so both see the rules that UseRules sets.
        tool->playFabManager = backend;
        UseRules(kSteps100);
    }

    // A row {from, to, step} rules the levels from + 1 up to to, and each costs step more than the
    // ruled level before it. So {0, 2, 100} and {5, 7, 10} give levels 1 and 2 the needs 100 and
    // 200, level 6 the need 210 and level 7 the need 220, while levels 3 to 5 have no rule.
    void UseRules(const Rows& rows) { backend->pfContent.experienceRule = testing_support::ExperienceRules(rows); }
    void PlayerExperience(int experience) { backend->pfProfile.profileStatistics->Experience = experience; }
    void Show() { Jov::PanelActivator::ActivePanel(panel->canvasGroup); }

    // Counts live tweens of any owner. Tests wait for 0 as the sign that an animation has ended,
    // so a tween that ran on endlessly would make them fail.
    static int LiveTweens() {
        return static_cast<int>(engine::TweenSystem::Current().LiveWhere([](const auto&) { return true; }).size());
    }
    // Goes through the event system and not straight to onClick, so it fails when another object
    // takes the press or when no click comes of it.
    static bool Tap(const engine::Ref<engine::Button>& button) {
        const engine::EventSystem::PressResult press = engine::EventSystem::Test::Tap(button->gameObject());
        return press.pressed.get() == &button->gameObject() && press.clicked;
    }

    engine::GameObject* screen = nullptr;
    MissionCompletePanel* panel = nullptr;
    Jov::MissionCompleteAnimations* reveal = nullptr;
    Jov::PF_Test* tool = nullptr;
};

TEST_F(MissionCompletePanelTest, TheScreenTheHelperAndTheDeveloperToolShareOneLevelArithmetic) {
    struct Case {
        const char* what;
        Rows rules;
        int total;
        MissionCompletePanel::LevelData expected;
    };
    // The total is spent level by level: 250 pays level 1's 100 and leaves 150 of level 2's 200.
    // With the gap in the rules, 300 pays levels 1 and 2 exactly, levels 3 to 5 are passed, and
    // level 6 starts at 0 of 210. Ten levels in steps of 100 cost 5500 together, so the huge total
    // ends at the top with a full bar.
    const Case cases[] = {
        {"steps of 100, T 250", kSteps100, 250, {2, 150, 200}},
        {"below the first need: the first ruled level", kSteps100, 60, {1, 60, 100}},
        {"beyond every rule: the top level, full", kSteps100, 1000000000, {10, 1000, 1000}},
        {"no rules: level 0", {}, 5000, {0, 0, 0}},
        {"levels no rule covers are passed free", {{0, 2, 100}, {5, 7, 10}}, 300, {6, 0, 210}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UseRules(c.rules);
        const MissionCompletePanel::LevelData data = MissionCompletePanel::ExpLevelCalculate(c.total);
        EXPECT_EQ(std::tie(data.level, data.currentExp, data.maxExp),
                  std::tie(c.expected.level, c.expected.currentExp, c.expected.maxExp));
        // The helper counts in 64 bits, so the panel's values are widened before the tuples are
        // compared.
        const auto helper = Jov::PF_Profile_Helper::ExpLevelProgress(c.total, *backend->pfContent.experienceRule);
        EXPECT_EQ(std::tie(helper.level, helper.currentExp, helper.maxExp),
                  std::make_tuple(std::int64_t{data.level}, std::int64_t{data.currentExp}, std::int64_t{data.maxExp}));
        EXPECT_EQ(Jov::PF_Profile_Helper::ExpLevelCalculate(c.total, *backend->pfContent.experienceRule), data.level);
        // The list reaches below the first level, to both sides of the top level 10 and far past
        // it, so the panel and the tool must agree outside the rules too.
        for (int level : {0, 1, 2, 9, 10, 11, 1000}) {
            SCOPED_TRACE(level);
            EXPECT_EQ(MissionCompletePanel::GetLevelExperience(level), tool->GetCurrentLevelMaxExperience(level));
        }
    }
    UseRules(kSteps100);
    EXPECT_EQ(MissionCompletePanel::GetLevelExperience(2), 200);
    EXPECT_EQ(MissionCompletePanel::GetLevelExperience(11), 1000) << "past the top: the top level's need";
    PlayerExperience(0);
    // From level 1 there are nine levels to gain up to level 10, however much experience is left
    // over.
    EXPECT_EQ(MissionCompletePanel::CheckLevelUp(MissionCompletePanel::ExpLevelCalculate(0), 2000000000), 9)
        << "never past the top level";
}

TEST_F(MissionCompletePanelTest, TheBarFillsOnePassPerLevelGainedAndStopsFullAtTheTop) {
    struct Case {
        const char* what;
        Rows rules;
        int experience, earned;
        // How often the callback runs: once for each level gained, and still once when none is
        // gained.
        int passes;
        std::string level, next, text;
        float fill;
    };
    // At the top the next level still reads 11, though no rule covers it. Where levels cost
    // nothing, a player with 0 experience already stands at level 10, and the fill is expected to
    // be 0 where 50 / 0 has no usable value.
    const Case cases[] = {
        // 50 of level 1's 100, then 300 more: level 2 (200) is passed, 50 of level 3's 300 are left.
        {"two levels crossed", kSteps100, 50, 300, 2, "3", "4", "50/300", 50.f / 300},
        {"no level gained", kSteps100, 0, 40, 1, "1", "2", "40/100", 0.4f},
        {"beyond the top level", kSteps100, 0, 100000000, 9, "10", "11", "1000/1000", 1},
        {"at the top already", kSteps100, 100000000, 500, 1, "10", "11", "1000/1000", 1},
        {"levels that cost nothing", {{0, 10, 0}}, 0, 50, 1, "10", "11", "50/0", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UseRules(c.rules);
        PlayerExperience(c.experience);
        // Despite its name, totalExperience holds what the mission earned, which comes on top of
        // the experience stored in the profile.
        panel->totalExperience = c.earned;
        // Shared with the callback, so the counter stays valid if a tween still holds the callback
        // when the assert below gives up.
        auto completions = std::make_shared<int>(0);
        panel->StartLevelBarFillAnimation([completions] { ++*completions; });
        ASSERT_TRUE(StepUntil([&] { return LiveTweens() == 0; }, 60 * 30));
        EXPECT_EQ(*completions, c.passes);
        EXPECT_EQ(panel->currentLevelText->text(), c.level);
        EXPECT_EQ(panel->nextLevelText->text(), c.next);
        EXPECT_EQ(panel->experienceText->text(), c.text);
        EXPECT_NEAR(panel->earnExpBar->fill(), c.fill, 1e-4);
    }
}

TEST_F(MissionCompletePanelTest, TheRowsCountTheirOwnExperienceInRowOrderAndTheButtonsComeIn) {
    // The order of this array is the order in which the rows are expected to start counting.
    const std::array<engine::Ref<engine::Text>, 8> experience = {panel->baseRewardXP, panel->talentBonusXP,
                                                                  panel->truckPassXP, panel->characterBonusXP,
                                                                  panel->boostBonusXP, panel->penaltiesXP,
                                                                  panel->deliveryXP, panel->summaryXP};
    const std::array<std::string, 8> written = {"1500 XP", "20 XP", "abc XP", "0 XP", "7 XP", "-40 XP", "1234 XP", "2721 XP"};
    // Counting writes the number back with thousands separators, so 1500 becomes 1,500, while 20,
    // 0 and -40 look as before. Zero and negative amounts are counted too.
    const std::array<std::string, 8> counted = {"1,500 XP", "20 XP", "abc XP", "0 XP", "7 XP", "-40 XP", "1,234 XP", "2,721 XP"};
    for (std::size_t i = 0; i < experience.size(); ++i) experience[i]->setText(written[i]);
    PlayerExperience(0);
    panel->totalExperience = 150;
    Show();

    reveal->StartMissionCompletedAnimation();
    // The frame each counter emptied its text to count: in row order, every row but the one that holds no number.
    std::array<int, 8> startedAt{};
    // -1 means not yet seen empty. Step numbers begin at 1, so the comparison with previous, which
    // starts at 0, also holds for the first row.
    startedAt.fill(-1);
    int frame = 0;
    ASSERT_TRUE(StepUntil(
        [&] {
            // The wait condition doubles as the observer. It has to look at every step, because a
            // counter's text is empty only for a while, and it keeps the first step for each row.
            ++frame;
            for (std::size_t i = 0; i < experience.size(); ++i)
                if (startedAt[i] < 0 && experience[i]->text().empty()) startedAt[i] = frame;
            return LiveTweens() == 0;
        },
        60 * 60));
    EXPECT_EQ(startedAt[2], -1) << "a text without a number is never emptied";
    int previous = 0;
    for (std::size_t i = 0; i < experience.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(experience[i]->text(), counted[i]);
        // Skipped without touching previous, so row 3 is compared with row 1. The comparison is
        // strict: two rows may not start in the same step.
        if (i == 2) continue;
        EXPECT_GT(startedAt[i], previous);
        previous = startedAt[i];
    }
    EXPECT_TRUE(reveal->_confettiParticle->isPlaying());
    // Level 1 (100) is passed, 50 of level 2's 200 are left.
    EXPECT_EQ(panel->currentLevelText->text(), "2");
    EXPECT_EQ(panel->experienceText->text(), "50/200");

    auto accepted = std::make_shared<int>(0);
    Jov::EventHooks hooks;
    hooks.AddLinked(screen, Jov::Events::UIGamePlay::MissionCompletedAccept, [accepted] { ++*accepted; });
    auto videos = std::make_shared<int>(0);
    hooks.AddLinked(screen, Jov::Events::UIGamePlay::MissionCompleteVideo, [videos] { ++*videos; });
    // The reveal has ended by now, so both buttons have to accept a real press, and each must
    // raise its own event exactly once.
    EXPECT_TRUE(Tap(panel->acceptButton));
    EXPECT_TRUE(Tap(panel->_bonusAdButton));
    EXPECT_EQ(*accepted, 1);
    EXPECT_EQ(*videos, 1);
    hooks.RemoveAll();
}

TEST_F(MissionCompletePanelTest, NothingOfTheRevealOutlivesTheScreen) {
    // The baseline is taken before the reveal, so tweens that were already running do not count
    // against the screen.
    const int before = LiveTweens();
    panel->baseRewardXP->setText("100 XP");
    panel->totalExperience = 300;
    Show();
    reveal->StartMissionCompletedAnimation();
    panel->UpdateViolationCount();
    // Stops partway through the reveal. The assert after it makes sure that something is still
    // running, or the final count would prove nothing.
    StepSeconds(3.5);
    ASSERT_GT(LiveTweens(), before);
    // From here on screen, panel and reveal point to destroyed objects, so the test reads nothing
    // but the tween count.
    engine::World::Destroy(screen);
    Step(2);
    EXPECT_EQ(LiveTweens(), before);
}

TEST_F(MissionCompletePanelTest, TheViolationsMoveIntoThePenaltiesRowAlsoWhilePaused) {
    gameplay->CurrentMissionViolationCount = 3;
    // The hyphen and the number start the wrong way round, so the checks below show that the move
    // switches both.
    panel->penaltiesLevelHypenImage->gameObject().SetActive(true);
    panel->penaltiesLevel->gameObject().SetActive(false);
    // With game time stopped, the quarter-second delay can finish only on unscaled time. Nothing
    // has moved after 0.2 s, and everything has after 0.3 s.
    engine::Time::setTimeScale(0);
    panel->UpdateViolationCount();
    StepSeconds(0.2);
    EXPECT_EQ(gameplay->CurrentMissionViolationCount, 3) << "a quarter of a second later";
    StepSeconds(0.1);
    EXPECT_EQ(panel->penaltiesLevel->text(), "3");
    EXPECT_TRUE(panel->penaltiesLevel->gameObject().activeSelf());
    EXPECT_FALSE(panel->penaltiesLevelHypenImage->gameObject().activeSelf());
    // The move empties the counter, so a second run would not bring the same violations in again.
    EXPECT_EQ(gameplay->CurrentMissionViolationCount, 0);
}

TEST_F(MissionCompletePanelTest, DisablingTheScreenRemovesEveryListenerOfTheAcceptButton) {
    // A listener from outside the panel, which makes two with the panel's own.
    panel->acceptButton->onClick.AddListener([] {});
    ASSERT_EQ(panel->acceptButton->onClick.ListenerCount(), 2u);
    // Disabling clears the whole list, so a listener that other code added is lost and has to be
    // added again once the screen is back; the panel restores just its own.
    screen->SetActive(false);
    EXPECT_EQ(panel->acceptButton->onClick.ListenerCount(), 0u);
    screen->SetActive(true);
    EXPECT_EQ(panel->acceptButton->onClick.ListenerCount(), 1u) << "its own again once shown";
}

}  // namespace mission_complete_test
