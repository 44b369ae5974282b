/*
 * Checks how the startup switcher moves between its screens in answer to events. The fixture gives
 * it five invisible screens and the two managers it waits for, and lets each test announce the
 * splash and the store separately. A reported profile state is held until the waits for it are
 * over, and is then logged and turned into a switch, while the direct show events switch without
 * those waits. Results are read through the switcher's active group, which changes only after the
 * old screen has faded out.
 */
#include <string>

#include "core/events/groups/PlayFab.h"
#include "core/events/groups/Splash.h"
#include "core/events/groups/UIInitialize.h"
#include "core/managers/GameManager.h"
#include "core/splash/SplashManager.h"
#include "engine/ui/PanelGroup.h"
#include "liveops/IAPManager.h"
#include "platform/store/StorePurchasing.h"
#include "models/json/ModelEnum.h"
#include "models/profile/ProfileState.h"
#include "engine/Time.h"
#include "engine/GameObject.h"
#include "support/EngineTest.h"
#include "ui/framework/UIManagerInitialize.h"

namespace {

namespace M = MAVO3::Server::Domain::Models;
using engine::PanelGroup;

// The switcher with its screens and the two managers it waits for; the test says when each is ready.
class StartupSwitcherTest : public testing_support::EngineTest {
protected:
    StartupSwitcherTest() {
        auto* root = NewObject("Managers");
        // Only for the store's time-out, which bounds the wait for the store.
        root->Add<Jov::GameManager>()->storeInitializeTimeout = 60;
        splash = root->Add<Jov::SplashManager>();
        root->Add<Jov::IAPListener>();
        store = root->Add<Jov::IAPManager>();
        switcher = NewObject("Switcher")->Add<Jov::UIManagerInitialize>();
        switcher->SplashPanel = Screen("Splash");
        switcher->PrivacyPolicyPanel = Screen("Privacy");
        switcher->LoginPanel = Screen("Login");
        switcher->CreateProfilePanel = Screen("CreateProfile");
        switcher->ForceUpdatePanel = Screen("ForceUpdate");
        // The screens are assigned before this step, so the switcher has them when it first runs
        // and can show the splash.
        Step();
    }

    // Creates a screen at opacity 0, so one that later reads as shown must have been brought up by
    // the switcher.
    PanelGroup* Screen(const char* name) {
        auto* group = NewObject(name)->Add<PanelGroup>();
        group->setOpacity(0);
        return group;
    }
    void SplashReady() { Jov::Events::Splash::SplashAnimationCompleted.Call(); }
    void StoreReady() {
        // The outcome is set before Init, so that it is already in place when the store
        // initialises.
        runtime().System<platform::store::StorePurchasing>().SetInitializeOutcome(platform::store::InitializeOutcome::Succeed());
        store->Init();
    }
    // Names the active screen only when it is fully opaque and interactable; in the middle of a
    // fade, or without an active group, the result is empty.
    std::string Shown() const {
        const PanelGroup* group = switcher->activeCanvasGroup.get();
        return group && group->opacity() >= 1 && group->interactable() ? group->gameObject().name() : "";
    }

    Jov::SplashManager* splash = nullptr;
    Jov::IAPManager* store = nullptr;
    Jov::UIManagerInitialize* switcher = nullptr;
};

TEST_F(StartupSwitcherTest, TheSplashIsShownFirstAndASwitchFadesOutThenInOnRealTime) {
    EXPECT_EQ(Shown(), "Splash");
    engine::Time::setTimeScale(0);
    Jov::Events::UIInitialize::ShowLoginPanel.Call();
    StepSeconds(0.1);
    // Asks the active group directly, because Shown() gives an empty name during a fade.
    EXPECT_EQ(switcher->activeCanvasGroup->gameObject().name(), "Splash");  // still fading out
    EXPECT_TRUE(switcher->SwitchUnderWay());
    // Brings the total to 0.45 s, enough for the fade out and the fade in, all with the game clock
    // stopped.
    StepSeconds(0.35);
    EXPECT_EQ(Shown(), "Login");
    EXPECT_FALSE(switcher->SwitchUnderWay());
    EXPECT_EQ(switcher->SplashPanel->opacity(), 0);
}

struct ReportedState {
    M::ProfileState state;
    const char* screen;  // shown once both are ready
};

class StartupSwitcherStateTest : public StartupSwitcherTest, public testing::WithParamInterface<ReportedState> {};

TEST_P(StartupSwitcherStateTest, AReportedStateWaitsForTheStoreAndTheSplashThenLogsAndShowsItsScreen) {
    const ReportedState c = GetParam();
    // The state is reported first and the two waits are ended one at a time, so the splash screen
    // must outlast the report alone and then the report with only the splash ready.
    Jov::Events::PlayFab::OnInitialized.Call(c.state);
    StepSeconds(2);
    EXPECT_EQ(Shown(), "Splash");
    SplashReady();
    StepSeconds(1);
    EXPECT_EQ(Shown(), "Splash");  // the store is not ready yet
    EXPECT_FALSE(log().Contains("OnInitialized: "));
    StoreReady();
    StepSeconds(1);
    EXPECT_EQ(Shown(), c.screen);
    EXPECT_TRUE(log().Contains(std::string("OnInitialized: ") + std::string(M::ModelEnum::Name(c.state))));
}

// Tutorial and Done keep the splash on screen. The log line, expected for them as well, is what
// shows that their wait ended.
INSTANTIATE_TEST_SUITE_P(States, StartupSwitcherStateTest,
                         testing::Values(ReportedState{M::ProfileState::Login, "Login"},
                                         ReportedState{M::ProfileState::Tutorial, "Splash"},
                                         ReportedState{M::ProfileState::Done, "Splash"}));

// A start without a stored login and the later profile report each run their own routine and end in their
// own switch, the later one last.
TEST_F(StartupSwitcherTest, NoneAndALaterCreateRunSideBySideAndEndOnProfileCreation) {
    SplashReady();
    Jov::Events::PlayFab::OnInitialized.Call(M::ProfileState::None);
    StepSeconds(0.5);
    Jov::Events::PlayFab::OnInitialized.Call(M::ProfileState::Create);
    StepSeconds(1);
    // The store is still not ready here, so the None routine needs only the splash, while the
    // Create routine goes on waiting until StoreReady below.
    EXPECT_EQ(Shown(), "Privacy");
    StoreReady();
    StepSeconds(1);
    EXPECT_EQ(Shown(), "CreateProfile");
    EXPECT_EQ(switcher->PrivacyPolicyPanel->opacity(), 0);
}

TEST_F(StartupSwitcherTest, TheOptionalVersionShortfallShowsTheUpdateScreen) {
    Jov::Events::UIInitialize::ShowAppVersionOptionalPanel.Call();
    StepSeconds(0.5);
    EXPECT_EQ(Shown(), "ForceUpdate");
}

TEST_F(StartupSwitcherTest, OnceDisabledNoListedEventSwitches) {
    switcher->setEnabled(false);
    // Both waits are satisfied on purpose, so the only thing left to hold back the reported login
    // is the disabled switcher.
    SplashReady();
    StoreReady();
    Jov::Events::PlayFab::OnInitialized.Call(M::ProfileState::Login);
    Jov::Events::UIInitialize::ShowLoginPanel.Call();
    Jov::Events::UIInitialize::ShowPrivacyPanel.Call();
    Jov::Events::UIInitialize::ShowAppVersionForcePanel.Call();
    Jov::Events::UIInitialize::CreateProfile.Call();
    StepSeconds(2);
    EXPECT_EQ(Shown(), "Splash");
}

}  // namespace
