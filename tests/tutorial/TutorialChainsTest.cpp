// The timings and hand-overs of the tutorial's later stretches, on steps built as the scene builds them, and the
// script runner's raise.
#include <gtest/gtest.h>

#include <string>

#include "content/play/RaiseCommand.h"
#include "core/events/EventHooks.h"
#include "core/events/groups/GamePlay.h"
#include "core/events/groups/UICommon.h"
#include "core/events/groups/UITutorial.h"
#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/PanelGroup.h"
#include "support/EngineTest.h"
#include "tutorial/QuickMissionSteps.h"
#include "tutorial/TalentUpSteps.h"
#include "tutorial/TutorialDailyLoginPanel.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialShow.h"
#include "tutorial/UITutorialDailyLogin.h"
#include "tutorial/UITutorialQuickMission.h"
#include "tutorial/UITutorialTalentUp.h"

namespace {

namespace UT = Jov::Events::UITutorial;

// How often the events a step raises were heard.
class Heard : public engine::Component {
public:
    // One counter per event, counting since the component was enabled. Tests read running totals,
    // except for `opens`, which the raise test sets back before each case.
    int truckControlCloses = 0, mirrorCloses = 0, closeAll = 0, claims = 0, upgradeShows = 0, opens = 0;

    // The handlers are lambdas, which cannot be compared for removal one by one, so the hooks
    // object keeps the links and drops them together in OnDisabled.
    void OnEnabled() override {
        _hooks.AddLinked(this, UT::CloseTruckControlPanel, [this] { ++truckControlCloses; });
        _hooks.AddLinked(this, UT::CloseUseMirrorPanel, [this] { ++mirrorCloses; });
        _hooks.AddLinked(this, UT::CloseAllPanel, [this] { ++closeAll; });
        _hooks.AddLinked(this, Jov::Events::UICommon::DailyLoginRewardClaim, [this] { ++claims; });
        _hooks.AddLinked(this, UT::ShowUpgradeTalentPanel, [this] { ++upgradeShows; });
        _hooks.AddLinked(this, UT::ShowOpenShowroomPanel, [this] { ++opens; });
    }
    void OnDisabled() override { _hooks.RemoveAll(); }

private:
    Jov::EventHooks _hooks;
};

class TutorialChainsTest : public testing_support::EngineTest {
protected:
    // No scene is loaded: the manager that records the steps and the listener are made first, and
    // each test adds just the steps it needs.
    TutorialChainsTest() {
        tutorial = NewObject("TutorialManager")->Add<Jov::TutorialManager>();
        heard = NewObject("Heard")->Add<Heard>();
    }
    // The developer flag belongs to the application and outlives a test, so it is switched off
    // again even when a check fails.
    ~TutorialChainsTest() override { engine::App::SetDeveloperBuild(false); }

    // A hidden step group with the step on it, its one button filled in before the step listens.
    template <class StepType>
    StepType* StepOn(engine::Ref<engine::PanelGroup>& slot, const char* name, engine::Ref<engine::Button> StepType::*button) {
        engine::GameObject* object = NewObject(name);
        // The object stays inactive while it is put together, so the step is enabled only at the
        // closing SetActive(true), when its button is already there to listen to.
        object->SetActive(false);
        // `slot` is a reference: passing a chain's own panel field connects the new group to that
        // chain, while a local variable gives a step that stands alone.
        slot = object->Add<engine::PanelGroup>();
        Jov::TutorialShow::Hide(slot);
        auto* step = object->Add<StepType>();
        step->*button = engine::GameObject::Create("Button", object)->Add<engine::Button>();
        object->SetActive(true);
        return step;
    }

    Jov::TutorialManager* tutorial = nullptr;
    Heard* heard = nullptr;
};

TEST_F(TutorialChainsTest, TheTruckControlStepClosesOnceAtItsButtonOrFiveSecondsAfterItsLatestShow) {
    engine::Ref<engine::PanelGroup> group;
    auto* step = StepOn(group, "TruckControl", &Jov::TutorialTruckControlPanel::closeButton);
    Step();
    UT::ShowTruckControlPanel.Call();
    EXPECT_EQ(tutorial->currentTutorialLocalState, Jov::TutorialLocalState::TruckControl);
    StepSeconds(2);
    step->closeButton->Fire();
    EXPECT_EQ(heard->truckControlCloses, 1);
    // Six seconds after the show, past the five-second wait. A wait left running by the button's
    // close would have raised a second close by now.
    StepSeconds(4);
    EXPECT_EQ(heard->truckControlCloses, 1) << "the button's close ends the wait";

    UT::ShowTruckControlPanel.Call();
    StepSeconds(4);
    UT::ShowTruckControlPanel.Call();
    // This is 8.9 s after the first show and 4.9 s after the second. The first wait would have
    // ended at 5 s, so an unchanged count proves it was replaced; 0.2 s later the second one ends.
    StepSeconds(4.9);
    EXPECT_EQ(heard->truckControlCloses, 1) << "a second show restarts the wait";
    StepSeconds(0.2);
    EXPECT_EQ(heard->truckControlCloses, 2);
    // Longer than another full wait, so a timer that repeats itself would be noticed.
    StepSeconds(6);
    EXPECT_EQ(heard->truckControlCloses, 2);
}

TEST_F(TutorialChainsTest, TheMirrorStepFadesInOnlyAtTheFirstNearReportAndClosesAfterThreeSecondsEither) {
    auto* chain = NewObject("QuickMission")->Add<Jov::UITutorialQuickMission>();
    StepOn(chain->tutorialUseMirrorPanel, "UseMirror", &Jov::TutorialUseMirrorPanel::closeMirrorPanelButton);
    Step();
    UT::ShowUseMirrorPanel.Call();
    EXPECT_EQ(tutorial->currentTutorialLocalState, Jov::TutorialLocalState::UseMirror);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(chain->tutorialUseMirrorPanel->opacity(), 0) << "no near report yet";
    // Now 3.1 s after the show: the step closes on its timer even though its group never became
    // visible.
    StepSeconds(2.1);
    EXPECT_EQ(heard->mirrorCloses, 1);

    // Only the report of `true` counts as near, so the two calls raise mirrorOpenCount to 1 and
    // the next show may fade in.
    Jov::Events::GamePlay::TrailerDistancePlayer.Call(false);
    Jov::Events::GamePlay::TrailerDistancePlayer.Call(true);
    EXPECT_EQ(chain->mirrorOpenCount, 1);
    UT::ShowUseMirrorPanel.Call();
    StepSeconds(1);
    EXPECT_FLOAT_EQ(chain->tutorialUseMirrorPanel->opacity(), 1);
    StepSeconds(2.1);
    EXPECT_EQ(heard->mirrorCloses, 2);
}

TEST_F(TutorialChainsTest, TheProfileSettingsButtonSwitchesItsStepOffAndShowsTheUpgradeStepAfterTheGap) {
    auto* chain = NewObject("TalentUp")->Add<Jov::UITutorialTalentUp>();
    auto* settings = StepOn(chain->tutorialProfileSettingsPanel, "ProfileSettings",
                            &Jov::TutorialOpenProfileSettingsPanel::openProfileSettingsButton);
    StepOn(chain->tutorialUpgradeTalentPanel, "UpgradeTalent", &Jov::TutorialUpgradeTalentPanel::upgradeTalentButton);
    Step();
    UT::ShowProfileSettingsPanel.Call();
    StepSeconds(6.8);
    ASSERT_TRUE(chain->tutorialProfileSettingsPanel->interactable()) << "in 6.35 s after its show";
    // All that follows happens inside this press: the settings object is switched off, the upgrade
    // event is raised and the manager records the new step, though its group is still invisible.
    settings->openProfileSettingsButton->Fire();
    EXPECT_FALSE(chain->tutorialProfileSettingsPanel->gameObject().activeSelf()) << "at once, without a fade";
    EXPECT_EQ(heard->upgradeShows, 1);
    EXPECT_EQ(tutorial->currentTutorialLocalState, Jov::TutorialLocalState::UpgradeTalent);
    // 0.3 s falls just inside the 0.35 s gap, so opacity is still 0. At 0.6 s the fade has begun,
    // and only a value above 0 is asked for.
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(chain->tutorialUpgradeTalentPanel->opacity(), 0);
    StepSeconds(0.3);
    EXPECT_GT(chain->tutorialUpgradeTalentPanel->opacity(), 0) << "0.35 s later";
}

TEST_F(TutorialChainsTest, TheDailyLoginClaimRaisesItsEventsEndsTheTutorialAndTakesNoSecondPress) {
    auto* part = NewObject("DailyLogin")->Add<Jov::UITutorialDailyLogin>();
    auto* step = StepOn(part->tutorialDailyLoginPanel, "DailyLoginStep", &Jov::TutorialDailyLoginPanel::claimButton);
    Step();
    UT::ShowDailyLoginPanel.Call();
    EXPECT_TRUE(part->tutorialDailyLoginPanel->blocksInput()) << "from the show on";
    // 1.3 s is just short of the 1.35 s lead-in; 0.3 s more covers the rest of it and the fade.
    StepSeconds(1.3);
    EXPECT_FALSE(part->tutorialDailyLoginPanel->interactable());
    StepSeconds(0.3);
    ASSERT_TRUE(part->tutorialDailyLoginPanel->interactable()) << "1.35 s and a fade after the show";
    EXPECT_EQ(tutorial->currentTutorialLocalState, Jov::TutorialLocalState::DailyLogin);

    // One press raises both events and sets the state to Done before Fire returns, so no frame is
    // stepped before the checks.
    step->claimButton->Fire();
    EXPECT_EQ(heard->closeAll, 1);
    EXPECT_EQ(heard->claims, 1);
    EXPECT_EQ(tutorial->currentTutorialLocalState, Jov::TutorialLocalState::Done);
    EXPECT_FALSE(part->tutorialDailyLoginPanel->interactable()) << "the fade-out takes the touches at once";
}

TEST_F(TutorialChainsTest, RaiseRaisesAnArgumentLessEventByNameInADeveloperBuildOnly) {
    struct Case {
        bool developer;
        const char* name;
        std::string refusal;
        int opens;
    };
    // An empty refusal means the event was raised. The first two rows use the same valid name, so
    // only the build flag separates them; the others fail on the event, the group, the missing dot
    // and the arguments in turn.
    const Case cases[] = {
        {false, "UITutorial.ShowOpenShowroomPanel",
         "raise is only there in a developer build (truckgame --developer)", 0},
        {true, "UITutorial.ShowOpenShowroomPanel", "", 1},
        {true, "UITutorial.ShowNothing", "the group UITutorial has no event ShowNothing", 0},
        {true, "Nowhere.ShowOpenShowroomPanel", "the bus has no event group Nowhere", 0},
        {true, "ShowOpenShowroomPanel", "raise needs <Group>.<Event>, not \"ShowOpenShowroomPanel\"", 0},
        {true, "UITutorial.ShowBuyTruckConfirmPanel",
         "the event UITutorial.ShowBuyTruckConfirmPanel carries arguments; raise only raises events without", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::App::SetDeveloperBuild(c.developer);
        // Cleared for each case, so a refused name must leave the counter at 0 and cannot hide
        // behind the one successful raise.
        heard->opens = 0;
        EXPECT_EQ(content::play::RaiseCommand::Raise(c.name), c.refusal);
        EXPECT_EQ(heard->opens, c.opens);
    }
}

}  // namespace
