// The analytics events: names and property keys as the dashboards read them, and when each is sent.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/LoginPanel.h"
#include "backend/PlayFabManager.h"
#include "core/events/EventHooks.h"
#include "core/events/groups/JovScene.h"
#include "core/events/groups/PlayFab.h"
#include "core/events/groups/UIInitialize.h"
#include "core/events/groups/UIGamePlay.h"
#include "core/events/groups/UIMenu.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "liveops/AnalyticController.h"
#include "models/profile/ProfileGame.h"
#include "presentation/CameraManager.h"
#include "support/EngineTest.h"
#include "support/TrackedEvents.h"

namespace {

namespace M = MAVO3::Server::Domain::Models;
using platform::analytics::EventProperties;
using platform::analytics::TrackedEvent;

// Puts the player manager, the analytics controller and the camera manager on one object, so
// events raised on the bus reach the controller and the tests can read what it tracked.
class AnalyticsEventsTest : public testing_support::EngineTest {
protected:
    AnalyticsEventsTest() {
        engine::GameObject* root = NewObject("Managers");
        manager = root->Add<Jov::PlayFabManager>();
        analytics = root->Add<Jov::AnalyticController>();
        cameras = root->Add<Jov::CameraManager>();
        Step();
        testing_support::TrackingAnalytics();
    }

    // The events tracked since the last call, as "name {key: value, ...}".
    std::vector<std::string> Sent() {
        // Properties are written in the order they were sent, so a changed key order fails as
        // surely as a changed name. An event with two keys reads "camera_changed {type: Inside,
        // scene: None}", one without any "mission_cancelled {}". Clearing at the end keeps each
        // event out of the next call's result.
        std::vector<std::string> lines;
        for (const TrackedEvent& event : testing_support::TrackingAnalytics().Events()) {
            std::string line = event.name + " {";
            for (std::size_t i = 0; i < event.properties.size(); ++i)
                line += (i ? ", " : "") + event.properties[i].first + ": " + event.properties[i].second;
            lines.push_back(line + "}");
        }
        testing_support::TrackingAnalytics().ClearEvents();
        return lines;
    }

    Jov::PlayFabManager* manager = nullptr;
    Jov::AnalyticController* analytics = nullptr;
    Jov::CameraManager* cameras = nullptr;
};

TEST_F(AnalyticsEventsTest, EachBusEventAndDirectCallSendsItsEventWithTheKeysInOrder) {
    // The scene event says only which scene was loaded; the mission type in "mission_started"
    // comes from this profile, so it has to be in place before the cases run.
    auto game = std::make_shared<M::ProfileGame>();
    game->MissionType = M::MissionType::FreeDrive;
    manager->pfProfile.profileGame = game;

    struct Case {
        const char* what;
        std::function<void()> act;
        std::vector<std::string> sent;
    };
    // An empty list is a check too: loading the menu must send nothing, whereas loading the game
    // scene sends one event. The cancelled mission sends the same event for true and for false,
    // hence two identical lines.
    const std::vector<Case> cases{
        {"a menu load", [] { Jov::Events::JovScene::SceneLoadCompleted.Call(Jov::JovSceneType::MenuScene); }, {}},
        {"a game-scene load", [] { Jov::Events::JovScene::SceneLoadCompleted.Call(Jov::JovSceneType::GameScene); },
         {"mission_started {type: FreeDrive}"}},
        {"a cancelled mission, either way",
         [] {
             Jov::Events::UIMenu::CancelContinueMission.Call(true);
             Jov::Events::UIMenu::CancelContinueMission.Call(false);
         },
         {"mission_cancelled {}", "mission_cancelled {}"}},
        {"the tutorial done",
         [] { Jov::Events::PlayFab::OnProfileTutorialStateChanged.Call(M::TutorialState::Done); },
         {"tutorial_state {state: Done}"}},
        {"the tutorial skipped", [this] { analytics->TutorialSkipped(); }, {"tutorial_state {state: Skip}"}},
        {"a follow", [] { Jov::Events::UIMenu::SocialMediaFollow.Call(M::SocialMediaType::Discord); },
         {"social_media_follow {type: Discord}"}},
        {"a driving camera chosen",
         [this] {
             // The event carries no argument, so the camera type has to be set on the current pool
             // before it is raised.
             cameras->currentCameraPool->jovCameraType = Jov::JovCameraType::Inside;
             Jov::Events::UIGamePlay::ChangedCamera.Call();
         },
         {"camera_changed {type: Inside, scene: None}"}},
        {"a truck bought", [] { Jov::Events::PlayFab::OnPurchasedTruck.Call("truck_volvo_fm_006"); },
         {"purchased_truck {type: truck_volvo_fm_006}"}},
        {"a menu button", [this] { analytics->SendEventButtonClick("luckyWheel"); },
         {"button_click {name: luckyWheel, scene: None}"}},
        {"a customisation tap", [this] { analytics->SendCustomizationClick("windowTint", "window_tint_003"); },
         {"customization {type: windowTint, itemID: window_tint_003}"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.act();
        // Reading the events also clears them, so every case is compared with its own events only.
        EXPECT_EQ(Sent(), c.sent);
    }
}

TEST_F(AnalyticsEventsTest, TheGuestButtonSendsTheSignUpKindBeforeTheSignInStarts) {
    engine::GameObject* screen = NewObject("LoginPanel");
    auto* panel = screen->Add<Jov::LoginPanel>();
    auto button = [&](const char* name) { return engine::GameObject::Create(name, screen)->Add<engine::Button>(); };
    // All three buttons are assigned before the step, so the panel finds them when it starts up.
    panel->loginGoogle = button("GoogleButton");
    panel->loginApple = button("AppleButton");
    panel->loginGuest = button("GuestButton");
    Step();
    // Starts at 0, so the test also fails if the sign-in event is never raised.
    std::size_t sentAtSignIn = 0;
    Jov::EventHooks signIn;
    // The hook notes how many events had been tracked at the moment the guest sign-in was
    // requested. One means the sign-up event had already gone out; zero would mean the sign-in
    // came first.
    signIn.AddLinked(screen, Jov::Events::UIInitialize::LoginWithGuest,
                     [&] { sentAtSignIn = testing_support::TrackingAnalytics().Events().size(); });

    panel->loginGuest->Fire();
    // The hook's lambda refers to a local variable, so it is unlinked as soon as the press is
    // over.
    signIn.RemoveAll();
    EXPECT_EQ(sentAtSignIn, 1u);
    EXPECT_EQ(Sent(), std::vector<std::string>{"signup {type: Guest}"});
}

TEST_F(AnalyticsEventsTest, ASecondControllerDoesNotReplaceTheFirst) {
    NewObject("Later")->Add<Jov::AnalyticController>();
    // The controller made by the fixture must stay the shared instance, even though a later one
    // was added on another object.
    EXPECT_EQ(Jov::AnalyticController::Instance.get(), analytics);
}

}  // namespace
