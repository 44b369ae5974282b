/*
 * Drives the tutorial parts inside a stepped engine world: events go in, frames pass, and the
 * tests read back the recorded step, panel opacity, touch blocking, tweens, streaming handles and
 * animator parameters. The fixture puts a TutorialManager in the world before each test body, and
 * the steps under test record their progress there. Event tests step a frame between adding a
 * component and calling the event it answers, so its start-up has had a frame to run. Timing
 * checks count frames of 1/60 s from the call that starts the change.
 */
#include <memory>
#include <set>
#include <string>

#include "core/events/groups/UITutorial.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/resources/AssetCatalogue.h"
#include "engine/resources/Streaming.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/PanelGroup.h"
#include "support/EngineTest.h"
#include "tutorial/TutorialGuideStep.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialShow.h"
#include "tutorial/TutorialWelcomePanel.h"
#include "tutorial/TutorialsCharacter.h"
#include "tutorial/UITutorialDailyLogin.h"
#include "tutorial/UITutorialQuickMission.h"

namespace {

namespace UT = Jov::Events::UITutorial;

// A guide step as the chains build them: shown on the welcome event, recording the welcome step.
class GuideStepUnderTest : public Jov::TutorialGuideStep {
protected:
    // Recording comes before the animations, so the manager's state is already set while
    // PlayAnimation is still waiting for the group to take touches.
    void AddHandlers() override {
        _hooks.AddLinked(this, UT::ShowTutorialWelcomePanel, [this] {
            Record(Jov::TutorialLocalState::Welcome);
            PlayAnimation();
        });
    }
};

class TutorialPartsTest : public testing_support::EngineTest {
protected:
    TutorialPartsTest() { manager = NewObject("TutorialManager")->Add<Jov::TutorialManager>(); }

    // Groups start hidden here because Switch fades its second group in; a group left visible
    // would make the opacity and touch checks pass without any fade.
    engine::PanelGroup* HiddenGroup(const char* name) {
        auto* group = NewObject(name)->Add<engine::PanelGroup>();
        Jov::TutorialShow::Hide(group);
        return group;
    }

    Jov::TutorialManager* manager = nullptr;
};

TEST_F(TutorialPartsTest, AStepTheSceneLeftWithoutItsTextsAndButtonShowsRecordsAndLogsOnce) {
    NewObject("Welcome")->Add<Jov::TutorialWelcomePanel>();
    Step();
    UT::ShowTutorialWelcomePanel.Call();
    // The repeated call is what tests "once": the missing slots are met again, yet the log count
    // below must stay at 1.
    UT::ShowTutorialWelcomePanel.Call();
    EXPECT_EQ(manager->currentTutorialLocalState, Jov::TutorialLocalState::Welcome);
    EXPECT_EQ(log().Count("TutorialWelcomePanel: the scene left welcomeTitleText, welcomeDescriptionText, "
                          "letsStartButton empty"),
              1);
}

TEST_F(TutorialPartsTest, AGuideStepPlaysItsAnimationsOnceItsGroupTakesTouchesAfterASwitch) {
    engine::PanelGroup* before = HiddenGroup("Before");
    engine::PanelGroup* group = HiddenGroup("Guide");
    auto* step = group->gameObject().Add<GuideStepUnderTest>();
    auto* animation = group->gameObject().Add<engine::TweenAnimation>();
    animation->kind = engine::TweenAnimation::Kind::Scale;
    animation->endValue = {2, 2, 2};
    animation->autoPlay = false;
    // The null entry stands for a list slot the scene left empty; the step has to pass over it and
    // still play the real animation.
    step->animationList = {animation, nullptr};
    Step();

    UT::ShowTutorialWelcomePanel.Call();
    // The event has already run the step's handler while the group was hidden, so the tween may
    // not start yet. It has to wait for this switch to finish.
    Jov::TutorialShow::Switch(before, group);
    EXPECT_EQ(manager->currentTutorialLocalState, Jov::TutorialLocalState::Welcome);
    // Frames of 1/60 s: 0.183 s, 0.217 s, 0.517 s, 0.583 s, 0.7 s, 0.783 s after the switch.
    Step(11);
    EXPECT_FALSE(group->blocksInput());
    Step(2);
    EXPECT_TRUE(group->blocksInput()) << "the next step blocks touches 0.2 s after the switch";
    // Running total 11 + 2 + 18 = 31 frames, or 0.517 s, which is just short of the 0.55 s at
    // which the fade-in starts. Four more frames give 35, or 0.583 s, just past it.
    Step(18);
    EXPECT_FLOAT_EQ(group->opacity(), 0);
    Step(4);
    EXPECT_GT(group->opacity(), 0) << "and starts to show at 0.55 s";
    Step(7);
    EXPECT_FALSE(group->interactable());
    EXPECT_FALSE(animation->tween().IsPlaying());
    Step(5);
    EXPECT_TRUE(group->interactable()) << "and takes touches at 0.75 s";
    // One more frame lets the waiting step notice that the group has become interactable and start
    // its tween.
    Step();
    EXPECT_TRUE(animation->tween().IsPlaying());
}

TEST_F(TutorialPartsTest, TheCloseAllEventFadesTheDailyLoginStepOutAndLeavesTheQuickMissionStepsAlone) {
    engine::PanelGroup* daily = NewObject("Daily")->Add<engine::PanelGroup>();
    engine::PanelGroup* garage = NewObject("Garage")->Add<engine::PanelGroup>();
    NewObject("DailyLogin")->Add<Jov::UITutorialDailyLogin>()->tutorialDailyLoginPanel = daily;
    NewObject("QuickMission")->Add<Jov::UITutorialQuickMission>()->tutorialGarageCreatedPanel = garage;
    NewObject("Empty")->Add<Jov::UITutorialDailyLogin>();  // a slot the scene left empty is passed over
    Step();
    UT::CloseAllPanel.Call();
    // Checked without a step in between: touches are given up at the call itself, while the
    // opacity needs the following 0.25 s to reach 0.
    EXPECT_FALSE(daily->blocksInput());
    StepSeconds(0.25);
    EXPECT_FLOAT_EQ(daily->opacity(), 0);
    EXPECT_FLOAT_EQ(garage->opacity(), 1);
    EXPECT_TRUE(garage->blocksInput());
}

TEST_F(TutorialPartsTest, DestroyTutorialsDestroysTheLoadedPartsAndPassesOverTheRest) {
    engine::AssetCatalogue::RegisterTemplate("UITutorialCreate",
                                             [] { return engine::GameObject::Create("UITutorialCreate"); });
    manager->DestroyTutorials();  // every slot empty
    manager->taskUITutorialCreate = engine::Streaming::Instantiate("UITutorialCreate");
    // A second load held at half progress, so the same DestroyTutorials call meets a finished
    // slot, an unfinished one and empty ones.
    manager->taskUITutorialTruckBuy = engine::Streaming::Test::DetachedLoad<engine::GameObject>(0.5f);
    ASSERT_TRUE(StepUntil([&] { return manager->taskUITutorialCreate.IsDone(); }));
    // The reference is taken before the destruction so the test can watch the object: it reads
    // false once the object is gone.
    const engine::Ref<engine::GameObject> part = manager->taskUITutorialCreate.Result();
    ASSERT_TRUE(part);
    manager->DestroyTutorials();
    Step();
    EXPECT_FALSE(part);
    EXPECT_FALSE(manager->taskUITutorialCreate.IsValid());
    EXPECT_TRUE(manager->taskUITutorialTruckBuy.IsValid()) << "a load under way is left alone";
}

TEST_F(TutorialPartsTest, TheGuideCharacterTakesRandomPosesFromZeroToEightForAsLongAsEachLasts) {
    engine::AnimatorController controller("Guide");
    controller.parameters = {{"status", engine::AnimatorParameterType::Int, 0, 0, false}};
    engine::AnimatorLayer base;
    base.name = "Base";
    base.states = {{"Pose", 0.5f, true, {}}};
    controller.layers.push_back(base);
    engine::GameObject* guide = NewObject("Guide");
    auto* animator = guide->Add<engine::Animator>();
    animator->applyRootMotion = true;
    auto* character = guide->Add<Jov::TutorialsCharacter>();
    character->_runtimeAnimatorController = &controller;
    Step(2);
    EXPECT_EQ(animator->controller(), &controller);
    EXPECT_FALSE(animator->applyRootMotion);
    std::set<int> poses;
    // Each pose lasts 0.5 s, so every look falls on a later pose. Nine values are possible, and 60
    // looks need to show just five different ones, which leaves wide room for chance.
    for (int look = 0; look < 60; ++look) {
        EXPECT_EQ(animator->GetInteger("status"), character->ramdomValue);
        poses.insert(character->ramdomValue);
        StepSeconds(0.5);
    }
    EXPECT_GE(*poses.begin(), 0);
    EXPECT_LE(*poses.rbegin(), 8);
    EXPECT_GT(poses.size(), 4u);
}

}  // namespace
