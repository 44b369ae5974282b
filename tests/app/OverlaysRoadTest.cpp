/*
 * Plays the game from its start and checks the overlays that lie above its screens: the waiting
 * cover, the error dialog, the connection notice and the fade. Each test first runs a script to
 * the menu or the login screen, then raises events or taps buttons and steps frames by hand, so
 * every delay is counted in simulated time. The tests share the fixture's runtime, log and data
 * folder, and hold back the backend's answers where a request must stay open.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/GameRun.h"
#include "backend/LoginPanel.h"
#include "backend/PlayFabManager.h"
#include "core/events/groups/Connection.h"
#include "core/events/groups/UIMenu.h"
#include "core/splash/ConnectionStatus.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/Text.h"
#include "models/economy/JovCurrency.h"
#include "platform/backend/sdk/PlayFabSdk.h"
#include "presentation/SoundManager.h"
#include "ui/framework/ErrorRootPanel.h"
#include "ui/framework/JovPanel.h"
#include "ui/framework/UIManagerErrorInfo.h"
#include "ui/framework/WaitingRootPanel.h"
#include "world/JovSceneManager.h"

namespace {

namespace M = MAVO3::Server::Domain::Models;
using app_testing::kFirstRun;
using platform::backend::PlayFabSdk;

// The start-up road up to the login screen; the run then gives up waiting for the menu.
constexpr const char* kToLogin =
    "wait-screen PrivacyPolicy\npress Agree\nwait-screen AgeLimit\nenter-birthdate 1990-05-17\npress Confirm\n"
    "wait-screen Login\n";

class OverlaysRoadTest : public app_testing::GameRun {
protected:
    // Looks the panel up afresh on each call, so no pointer is kept across a scene change. The
    // panel has to exist in the current world, as the result is dereferenced directly.
    static Jov::WaitingRootPanel& Waiting() { return *engine::World::FindFirst<Jov::WaitingRootPanel>(); }
    static bool WaitingShown() { return Waiting().waitingPanelFull->IsActive(); }
    static bool CloseButtonShown() { return Waiting().closeButton->gameObject().activeSelf(); }
    // True only when the button itself received both the press and the click. A cover lying above
    // it takes the press instead, which gives false.
    static bool Tap(engine::Button& button) {
        const auto press = engine::EventSystem::Test::Tap(button.gameObject());
        return press.pressed.get() == &button.gameObject() && press.clicked;
    }
    static int PersistentRoots(const std::string& name) {
        int count = 0;
        for (engine::GameObject* root : engine::World::Current().PersistentScene().RootObjects())
            count += root->name() == name && !root->IsDestroyed();
        return count;
    }
    // Works at 60 frames a second and rounds to the nearest frame: 59.5 s gives 3570 frames.
    // Adding 0.5 keeps a product that falls just under a whole number from losing a frame.
    void StepSeconds(double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5); ++frame) runtime().Step(kFrame);
    }
};

TEST_F(OverlaysRoadTest, ARefusedPurchaseIsCoveredUntilItsFailureAndThenShowsTheGenericDialog) {
    ASSERT_TRUE(Run(kFirstRun)) << seen.str();
    // Drops the lines of the start-up run, so that the log checks below see only what the purchase
    // wrote.
    log().Clear();
    M::JovCurrency price;
    price.CurrencyCode = M::CurrencyCode::CM;
    price.Amount = 60000;  // twice the new player's cash
    Jov::Events::UIMenu::ShowroomTruckPurchase.Call("truck_renault_premium_020", price);
    EXPECT_TRUE(WaitingShown());
    ASSERT_TRUE(StepUntil([] { return !WaitingShown(); }, 120));
    StepSeconds(0.6);

    auto* router = engine::World::FindFirst<Jov::ErrorRootPanel>();
    const engine::PanelGroup& dialog = *router->errorPanelTextButton;
    EXPECT_TRUE(dialog.interactable() && dialog.opacity() >= 1);
    EXPECT_EQ(dialog.gameObject().ChildNamed("HeaderText")->Get<engine::Text>()->text(), "Something went wrong");
    EXPECT_TRUE(log().Contains("OnPlayFabError: ")) << "the line the failure is known by";
    // The session ticket must not appear in the log. It is checked for content first because an
    // empty string would be found at position 0 of every line.
    const std::string& ticket = PlayFabSdk::Current().AuthenticationContext().ClientSessionTicket;
    ASSERT_FALSE(ticket.empty());
    for (const auto& line : log().Lines()) EXPECT_EQ(line.message.find(ticket), std::string::npos) << line.message;
}

TEST_F(OverlaysRoadTest, TheOverlaysOutliveTheStartUpSceneAndAReloadOfItLeavesOneRoot) {
    ASSERT_TRUE(Run(kFirstRun)) << seen.str();
    ASSERT_TRUE(Jov::UIManagerErrorInfo::Instance);
    Jov::UIManagerErrorInfo& overlays = *Jov::UIManagerErrorInfo::Instance;
    EXPECT_EQ(overlays.currentSceneType, Jov::JovSceneType::MenuScene);
    StepSeconds(2.1);  // the menu lifts the covers a second after its start, the fade takes one more
    EXPECT_EQ(overlays.FadePanel->opacity(), 0.f);
    EXPECT_FALSE(overlays.LoadingPanel->blocksInput());
    EXPECT_TRUE(Jov::SoundManager::Instance->musicAudioSource->playing()) << "lifting the cover starts the music";

    Jov::Events::Connection::OnConnectionStatusChanged.Call(Jov::ConnectionStatus::NotReachable);
    EXPECT_TRUE(overlays.connectionFailedPanel->activeSelf()) << "the notice shows over the menu too";
    Jov::Events::Connection::OnConnectionStatusChanged.Call(Jov::ConnectionStatus::Reachable);

    // Loads the start-up scene a second time, which brings its persistent objects along again. One
    // root of each name must remain, and the unchanged address shows that the first overlay object
    // is the survivor.
    Jov::JovSceneManager::Instance->LoadSceneInitialize();
    StepSeconds(1);
    EXPECT_EQ(PersistentRoots("UIManagerErrorInfo"), 1);
    EXPECT_EQ(PersistentRoots("GameManager"), 1);
    EXPECT_EQ(Jov::UIManagerErrorInfo::Instance.get(), &overlays);
}

TEST_F(OverlaysRoadTest, ASignInTheBackendNeverAnswersCanBeLeftAfterAMinuteAndTriedAgain) {
    // A false result alone could come from a failure at any step, so the next line confirms that
    // the run got as far as the login screen.
    EXPECT_FALSE(Run(kToLogin));
    ASSERT_EQ(content::play::Player::ShownScreen(), "Login") << seen.str();
    engine::Button& guest = *engine::World::FindFirst<Jov::LoginPanel>()->loginGuest;

    PlayFabSdk::Current().HoldAnswers(true);
    ASSERT_TRUE(Tap(guest));
    EXPECT_TRUE(WaitingShown());
    EXPECT_FALSE(Tap(guest)) << "the cover takes the presses";
    // The two steps bracket the one-minute mark: at 59.5 s the close button is still hidden, at
    // 60.5 s it has to be there.
    StepSeconds(59.5);
    EXPECT_FALSE(CloseButtonShown());
    StepSeconds(1);
    ASSERT_TRUE(CloseButtonShown());
    ASSERT_TRUE(Tap(*Waiting().closeButton));
    EXPECT_FALSE(WaitingShown());

    ASSERT_TRUE(Tap(guest)) << "the login screen is usable again";
    PlayFabSdk::Current().HoldAnswers(false);
    ASSERT_TRUE(StepUntil([] { return content::play::Player::ShownScreen() == "CreateProfile"; }, 600));
    EXPECT_TRUE(Jov::PlayFabManager::Instance->pfAuthentication.IsInitialized());
    EXPECT_FALSE(WaitingShown());
}

}  // namespace
