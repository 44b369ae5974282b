/*
 * Checks how a panel group is shown and hidden, both through the static operations of
 * PanelActivator and through a screen's own operations. The fixture builds a canvas, a screen with
 * a group and a button under it, so that a simulated tap tells whether the group lets input
 * through. Tests start an operation, step time with the game clock running or stopped, and read
 * opacity, switches, scale and the screen's flag. Stopping the game clock is what separates fades
 * on real time from those on game time. The last tests cover destroyed groups, overlapping fades
 * and operations without a group.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"
#include "ui/framework/JovPanel.h"
#include "ui/framework/PanelActivator.h"

namespace {

using engine::GameObject;
using engine::PanelGroup;
using engine::Ref;
using Jov::PanelActivator;

// A screen of the kind whose group the scene wires: its creation step does not look for one.
class WiredScreen : public Jov::JovPanel {
public:
    // Replaces the base step with nothing, and the test assigns no group either, so the operations
    // of this screen run without one.
    void OnCreated() override {}
};

class PanelActivatorTest : public testing_support::EngineTest {
protected:
    // The group is added and hidden before JovPanel, because the panel's creation step looks for a
    // group. The final Step lets the new objects settle before a test acts on them.
    PanelActivatorTest() {
        canvas->Add<engine::Canvas>();
        canvas->Add<engine::RectTransform>();
        auto* rect = screenObject->Add<engine::RectTransform>();
        rect->setAnchorMin({0, 0});
        rect->setAnchorMax({1, 1});
        group = screenObject->Add<PanelGroup>();
        Hide();
        screen = screenObject->Add<Jov::JovPanel>();
        GameObject* buttonObject = GameObject::Create("Play", screenObject);
        buttonObject->Add<engine::RectTransform>()->setSize({200, 80});
        buttonObject->Add<engine::Image>();
        button = buttonObject->Add<engine::Button>();
        button->onClick.AddListener([this] { ++clicks; });
        Step();
    }

    // Sets opacity and both switches directly, without PanelActivator, so a test's starting state
    // does not depend on the code it checks.
    void Hide() {
        group->setOpacity(0);
        group->setInteractable(false);
        group->setBlocksInput(false);
    }
    void Show() {
        group->setOpacity(1);
        group->setInteractable(true);
        group->setBlocksInput(true);
    }
    // Returns how many clicks this one tap produced: 1 when the touch reached the button, 0 when
    // the group refused it. Taking the difference keeps earlier taps out of the result.
    int Tap() {
        const int before = clicks;
        engine::EventSystem::Test::Tap(button->gameObject());
        return clicks - before;
    }

    GameObject* canvas = NewObject("Canvas");
    // Members are initialised in declaration order, before the constructor body, so canvas has to
    // stay declared above screenObject, which takes it as parent.
    GameObject* screenObject = GameObject::Create("Screen", canvas);
    PanelGroup* group = nullptr;
    Jov::JovPanel* screen = nullptr;
    engine::Button* button = nullptr;
    int clicks = 0;
};

TEST_F(PanelActivatorTest, APausedFadeInTakesTouchesOnlyOnceItsRealTimeHasPassedAndLeavesTheScreenFlag) {
    engine::Time::setTimeScale(0);
    PanelActivator::ActivePanelWithFade(group, 0.2f, 0);
    StepSeconds(0.1);
    EXPECT_GT(group->opacity(), 0.f) << "real time moves it while paused";
    EXPECT_EQ(Tap(), 0) << "a screen fading in takes no touch";
    // Together with the first 0.1 s this makes 0.25 s of real time, past the 0.2 s fade, although
    // the game clock has not moved.
    StepSeconds(0.15);
    EXPECT_EQ(group->opacity(), 1.f);
    EXPECT_EQ(Tap(), 1);
    EXPECT_FALSE(screen->IsActive()) << "only the screen's own operations keep its flag";
}

TEST_F(PanelActivatorTest, TheScreensOwnFadeWaitsForTheGameToResumeThenMarksItShown) {
    engine::Time::setTimeScale(0);
    int done = 0;
    screen->ActivePanelWithFade(0.2f, [&done] { ++done; });
    // Five times the fade's length in real time changes nothing, so this fade must be counting
    // game time.
    StepSeconds(1);
    EXPECT_EQ(group->opacity(), 0.f);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(screen->IsActive());

    engine::Time::setTimeScale(1);
    StepSeconds(0.1);
    EXPECT_FALSE(screen->IsActive()) << "the flag waits for the end of the fade";
    StepSeconds(0.15);
    EXPECT_TRUE(screen->IsActive());
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(group->interactable());
    EXPECT_EQ(Tap(), 1);
}

TEST_F(PanelActivatorTest, TheScreensOwnFadeOutRefusesTouchesAtOnceButKeepsTheFlagUntilItEnds) {
    screen->ActivePanel();
    ASSERT_TRUE(screen->IsActive());
    // Touches are refused inside the call, which is why the tap below comes before any step; the
    // flag falls only with the end of the fade, between 0.1 s and 0.25 s.
    screen->DeActivePanelWithFade(0.2f);
    EXPECT_EQ(Tap(), 0);
    StepSeconds(0.1);
    EXPECT_TRUE(screen->IsActive());
    StepSeconds(0.15);
    EXPECT_FALSE(screen->IsActive());
    EXPECT_EQ(group->opacity(), 0.f);

    // Starts from the lowered flag left by the fade-out, so a static show that raised it would be
    // noticed.
    PanelActivator::ActivePanel(group);
    EXPECT_FALSE(screen->IsActive()) << "the static show leaves the flag";
}

// Each fade's clock and the switches it sets at the call and at its end, from the opposite state.
TEST_F(PanelActivatorTest, EachFadeRunsOnItsClockAndSetsItsSwitchesWhenItsTableSays) {
    struct Switches {
        bool interactable;
        bool blocks;
    };
    struct Case {
        const char* name;
        std::function<void(PanelGroup*)> start;  // with a delay of 0.1 s and a duration of 0.2 s
        bool fromShown;
        bool realTime;
        Switches atCall;
        Switches atEnd;
    };
    // The NonBlock rows end with the switches they began with: off when starting hidden, on when
    // starting shown. The tutorial show differs from the other shows by blocking input from the
    // call on, while it becomes interactable only at its end.
    const std::vector<Case> cases = {
        {"ActivePanelWithFade", [](PanelGroup* g) { PanelActivator::ActivePanelWithFade(g, 0.2f, 0.1f); }, false,
         true, {false, false}, {true, true}},
        {"DeActivePanelWithFade", [](PanelGroup* g) { PanelActivator::DeActivePanelWithFade(g, 0.2f, 0.1f); }, true,
         true, {false, false}, {false, false}},
        {"ActivePanelWithFadeNonBlock",
         [](PanelGroup* g) { PanelActivator::ActivePanelWithFadeNonBlock(g, 0.2f, 0.1f); }, false, false,
         {false, false}, {false, false}},
        {"DeActivePanelWithFadeNonBlock",
         [](PanelGroup* g) { PanelActivator::DeActivePanelWithFadeNonBlock(g, 0.2f, 0.1f); }, true, false,
         {true, true}, {true, true}},
        {"ActivePopUpWithEffect", [](PanelGroup* g) { PanelActivator::ActivePopUpWithEffect(g, 0.2f, 0.1f); },
         false, false, {false, false}, {true, true}},
        {"DeActivePopUpWithEffect", [](PanelGroup* g) { PanelActivator::DeActivePopUpWithEffect(g, 0.2f, 0.1f); },
         true, false, {true, true}, {false, false}},
        {"ActiveTutorialPanel", [](PanelGroup* g) { PanelActivator::ActiveTutorialPanel(g, 0.2f, 0.1f); }, false,
         false, {false, true}, {true, true}},
        {"DeActiveTutorialPanel", [](PanelGroup* g) { PanelActivator::DeActiveTutorialPanel(g, 0.2f, 0.1f); }, true,
         false, {false, false}, {false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Time::setTimeScale(1);
        Step();
        c.fromShown ? Show() : Hide();
        // Remembered so that movement during the pause can be told from the starting opacity, 1
        // for a shown group and 0 for a hidden one.
        const float from = group->opacity();
        engine::Time::setTimeScale(0);
        Step();
        c.start(group);
        EXPECT_EQ(group->interactable(), c.atCall.interactable);
        EXPECT_EQ(group->blocksInput(), c.atCall.blocks);
        // The delay and duration add up to 0.3 s, so a real-time fade has finished after 0.5 s
        // while a game-time fade has not moved at all.
        StepSeconds(0.5);
        EXPECT_EQ(group->opacity() != from, c.realTime) << "moves while paused only on real time";
        engine::Time::setTimeScale(1);
        // With the game clock running again, the game-time fades get their 0.3 s too, so the
        // checks of the end state hold for both kinds.
        StepSeconds(0.5);
        EXPECT_EQ(group->opacity(), c.fromShown ? 0.f : 1.f);
        EXPECT_EQ(group->interactable(), c.atEnd.interactable);
        EXPECT_EQ(group->blocksInput(), c.atEnd.blocks);
    }
}

TEST_F(PanelActivatorTest, APopUpHiddenAndShownAgainGrowsFromItsSmallScalePastOneAndSettlesShown) {
    Show();
    PanelActivator::DeActivePopUpWithEffect(group, 0.4f, 0);
    // Halfway through the 0.4 s effect; the further 0.3 s below brings the total to 0.5 s, past
    // its end.
    StepSeconds(0.2);
    EXPECT_TRUE(group->interactable()) << "touchable while it fades out";
    StepSeconds(0.3);
    EXPECT_EQ(group->opacity(), 0.f);
    EXPECT_FALSE(group->blocksInput());
    const engine::Transform& transform = screenObject->transform();
    EXPECT_EQ(transform.localScale(), (engine::Vector3{1, 1, 1})) << "put back once invisible";

    PanelActivator::ActivePopUpWithEffect(group, 0.4f, 0);
    // Read without a step in between, so the small scale and zero opacity must be set by the call
    // itself.
    EXPECT_EQ(transform.localScale(), (engine::Vector3{0.7f, 0.7f, 0.7f}));
    EXPECT_EQ(group->opacity(), 0.f);
    float largest = 0;
    // The peak is collected on each frame because the overshoot is gone by the end, when the scale
    // is exactly one again.
    for (int frame = 0; frame < 40; ++frame) {
        Step();
        largest = std::max(largest, transform.localScale().x);
    }
    EXPECT_GT(largest, 1.f) << "the out-back overshoot";
    EXPECT_EQ(transform.localScale(), (engine::Vector3{1, 1, 1}));
    EXPECT_EQ(group->opacity(), 1.f);
    EXPECT_TRUE(group->interactable());
    EXPECT_TRUE(group->blocksInput());
}

TEST_F(PanelActivatorTest, DestroyingTheGroupsObjectEndsItsFadesWithoutTheirCompletion) {
    std::vector<std::string> done;
    PanelActivator::ActivePanelWithFade(group, 0.2f, 0, [&done] { done.push_back("fade"); });
    PanelActivator::DeActivePopUpWithEffect(group, 0.2f, 0, [&done] { done.push_back("pop"); });
    // Both effects are halfway through their 0.2 s when the object goes, and the 0.5 s after it
    // would have been enough for both callbacks.
    StepSeconds(0.1);
    engine::World::Destroy(screenObject);
    StepSeconds(0.5);
    EXPECT_TRUE(done.empty());
}

TEST_F(PanelActivatorTest, TwoFadesOnOneGroupBothCompleteInStartOrder) {
    std::vector<int> done;
    PanelActivator::ActivePanelWithFade(group, 0.2f, 0, [&done] { done.push_back(1); });
    Step();
    // Started one step later with the same duration. The first fade counts real time and this one
    // game time, but at a time scale of 1 they keep pace, so the earlier start completes first and
    // is not cancelled by the second.
    PanelActivator::DeActivePanelWithFadeNonBlock(group, 0.2f, 0, [&done] { done.push_back(2); });
    StepSeconds(0.5);
    EXPECT_EQ(done, (std::vector<int>{1, 2}));
}

TEST_F(PanelActivatorTest, AMissingGroupIsIgnoredByTheInstantOperationsAndFadesCallBackInsideTheCall) {
    using Fade = std::function<void(const Ref<PanelGroup>&, std::function<void()>)>;
    // The wrappers give the eight fades one signature. Each passes a delay of 0.1 s, so a callback
    // seen inside the call shows that a missing group skips the delay as well.
    const std::vector<std::pair<const char*, Fade>> fades = {
        {"ActivePanelWithFade", [](auto& g, auto cb) { PanelActivator::ActivePanelWithFade(g, 0.2f, 0.1f, cb); }},
        {"DeActivePanelWithFade", [](auto& g, auto cb) { PanelActivator::DeActivePanelWithFade(g, 0.2f, 0.1f, cb); }},
        {"ActivePanelWithFadeNonBlock",
         [](auto& g, auto cb) { PanelActivator::ActivePanelWithFadeNonBlock(g, 0.2f, 0.1f, cb); }},
        {"DeActivePanelWithFadeNonBlock",
         [](auto& g, auto cb) { PanelActivator::DeActivePanelWithFadeNonBlock(g, 0.2f, 0.1f, cb); }},
        {"ActivePopUpWithEffect", [](auto& g, auto cb) { PanelActivator::ActivePopUpWithEffect(g, 0.2f, 0.1f, cb); }},
        {"DeActivePopUpWithEffect",
         [](auto& g, auto cb) { PanelActivator::DeActivePopUpWithEffect(g, 0.2f, 0.1f, cb); }},
        {"ActiveTutorialPanel", [](auto& g, auto cb) { PanelActivator::ActiveTutorialPanel(g, 0.2f, 0.1f, cb); }},
        {"DeActiveTutorialPanel", [](auto& g, auto cb) { PanelActivator::DeActiveTutorialPanel(g, 0.2f, 0.1f, cb); }},
    };
    GameObject* gone = NewObject("Gone");
    // Held as a Ref because it tests false once the object is destroyed, which a raw pointer could
    // not report.
    const Ref<PanelGroup> destroyed = gone->Add<PanelGroup>();
    engine::World::Destroy(gone);
    Step();
    ASSERT_FALSE(destroyed);

    // Covers both ways to lack a group: a reference that was never set, and one whose object has
    // been destroyed.
    for (const Ref<PanelGroup>& missing : {Ref<PanelGroup>(), destroyed}) {
        PanelActivator::ActivePanel(missing);
        PanelActivator::DeActivePanel(missing);
        for (const auto& [name, fade] : fades) {
            SCOPED_TRACE(name);
            int calls = 0;
            fade(missing, [&calls] { ++calls; });
            EXPECT_EQ(calls, 1) << "inside the call";
            // An empty callback must be accepted too; invoking an empty std::function would throw.
            fade(missing, {});
            // Outlasts the 0.3 s of delay and fade, so a late second callback would raise the
            // count above 1.
            StepSeconds(0.5);
            EXPECT_EQ(calls, 1);
        }
    }
    // Checked before the screen below is created, since that one does log.
    EXPECT_TRUE(log().Lines().empty());

    // A screen left without a group logs once and behaves the same.
    auto* wired = NewObject("WiredScreen")->Add<WiredScreen>();
    int calls = 0;
    wired->ActivePanel();
    wired->DeActivePanel();
    wired->ActivePanelWithFade(0.2f, [&calls] { ++calls; });
    wired->DeActivePanelWithFade(0.2f, [&calls] { ++calls; });
    wired->ActivePanelWithFade(0.2f);
    // Three fades ran but only two carried a callback. All five operations together produce a
    // single log line.
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(wired->IsActive());
    EXPECT_EQ(log().Count("has no canvas group"), 1);
}

}  // namespace
