/*
 * Drives the settings screen with simulated presses through the legal notice to the consent
 * screen, and checks what a choice there changes. The fixture's constructor builds the scene,
 * opens the settings and looks up the three pop-ups; OpenConsentScreen() then presses its way from
 * the general tab to the consent panel. Each press of the agree button flips the choice, and its
 * effect is read in four places: the stored preference, the ad network, the analytics events and
 * the buttons on show.
 */
#include <memory>
#include <string>
#include <vector>

#include "backend/PlayFabManager.h"
#include "content/scenes/MenuSettings.h"
#include "content/support/MenuCanvas.h"
#include "core/constants/GameConst.h"
#include "core/events/EventHooks.h"
#include "core/events/groups/UIMenu.h"
#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/PanelGroup.h"
#include "liveops/AnalyticController.h"
#include "liveops/ConsentPreferences.h"
#include "liveops/GDPRChangeSettingsPanel.h"
#include "liveops/GDPRPopUp.h"
#include "liveops/LegalPopUp.h"
#include "platform/ads/AdMediation.h"
#include "platform/analytics/Analytics.h"
#include "support/EngineTest.h"
#include "support/Tap.h"
#include "ui/menu/GeneralSettingsPanel.h"
#include "ui/menu/SettingsRootPanel.h"
#include "ui/menu/UIManagerMenu.h"

namespace legal_and_consent_test {

using engine::GameObject;
using testing_support::Tap;

bool Shown(const engine::Ref<engine::PanelGroup>& group) {
    return group && group->opacity() >= 1 && group->interactable();
}

// The settings screen as the menu scene builds it, opened on its general tab, over the analytics controller
// and a set-up analytics client; the quit the consent screen asks for is counted.
class LegalAndConsentTest : public testing_support::EngineTest {
protected:
    LegalAndConsentTest() {
        GameObject* root = NewObject("Root");
        // Kept before the scene load below, which would otherwise take the managers on this object
        // away.
        engine::World::KeepAcrossLoads(root);
        root->Add<Jov::PlayFabManager>();
        root->Add<Jov::AnalyticController>();
        runtime().System<platform::analytics::Analytics>().Setup("project-token");
        // The handler captures the fixture, so the destructor removes it. Without that, a later
        // quit event would write to a fixture that no longer exists.
        hooks.AddLinked(root, Jov::Events::UIMenu::OnAppQuit, [this] { ++quits; });
        // The plus sign turns the lambda into a plain function pointer, so it can capture nothing.
        // That is why the panels are looked up after the load and not stored while the scene is
        // being built.
        LoadScene("Settings", menu_canvas_testing::MenuPagesScene(+[](Jov::UIManagerMenu& menu, Jov::MainMenuPanel&, GameObject* canvas) {
                      content::BuildSettings(menu, canvas);
                  }));
        Step();
        settings = Jov::UIManagerMenu::Instance->settingsPanel.get();
        // The local root hides the member of the same name, so the member has to be reached
        // through this.
        this->root = settings->Get<Jov::SettingsRootPanel>();
        // Activated before the event is raised, so the panel is already on when the call to show
        // it arrives.
        settings->SetActive(true);
        Jov::Events::UIMenu::ShowSettingsPanel.Call();
        StepSeconds(0.5);
        // A lookup that fails leaves null here without stopping the constructor; the first test
        // asserts that all three were found.
        legal = settings->FindBelow<Jov::LegalPopUp>(true);
        notice = settings->FindBelow<Jov::GDPRPopUp>(true);
        consent = settings->FindBelow<Jov::GDPRChangeSettingsPanel>(true);
    }
    ~LegalAndConsentTest() override { hooks.RemoveAll(); }

    // A finger on the control, then the time the pop-ups take to come in.
    bool Press(const engine::Ref<engine::Button>& button) {
        // The result is taken before the wait, so it tells whether the tap landed, whatever the
        // pop-ups do afterwards.
        const bool pressed = Tap(button);
        StepSeconds(0.5);
        return pressed;
    }
    // Expects to start on the general settings tab, since its legal button is the first one
    // pressed. Each press is asserted, so a break in the chain is reported at the button where it
    // happened.
    void OpenConsentScreen() {
        ASSERT_TRUE(Press(settings->FindBelow<Jov::GeneralSettingsPanel>(true)->legalButton));
        ASSERT_TRUE(Press(legal->gDPRButton));
        ASSERT_TRUE(Press(notice->changeSettingsButton));
        ASSERT_TRUE(Shown(root->GDPRChangeSettingsPanel));
    }
    // Looks only at the button's own active flag and not at its parents or the panel's opacity, so
    // it tells which of two buttons the panel has chosen and not whether the panel is on screen.
    bool Visible(const engine::Ref<engine::Button>& button) const { return button && button->gameObject().activeSelf(); }
    const std::vector<platform::analytics::TrackedEvent>& Sent() {
        return runtime().System<platform::analytics::Analytics>().Events();
    }
    platform::ads::AdMediation& Ads() { return runtime().System<platform::ads::AdMediation>(); }

    GameObject* settings = nullptr;
    Jov::SettingsRootPanel* root = nullptr;
    Jov::LegalPopUp* legal = nullptr;
    Jov::GDPRPopUp* notice = nullptr;
    Jov::GDPRChangeSettingsPanel* consent = nullptr;
    Jov::EventHooks hooks;
    int quits = 0;
};

TEST_F(LegalAndConsentTest, TheLegalNoticeOpensThePolicyAndLeadsToTheConsentScreenAndBack) {
    ASSERT_TRUE(legal && notice && consent);
    ASSERT_TRUE(Press(settings->FindBelow<Jov::GeneralSettingsPanel>(true)->legalButton));
    ASSERT_TRUE(Shown(root->LegalPanel));
    // The privacy policy and the terms of use open the one page.
    ASSERT_TRUE(Press(legal->privacyPolicyButton));
    ASSERT_TRUE(Press(legal->termsOfUseButton));
    // Both presses are recorded in order, so the same link is expected twice; one entry would mean
    // that one of the buttons did nothing.
    EXPECT_EQ(engine::App::Test::OpenedUrls(),
              (std::vector<std::string>{Jov::GameConst::JOV_PRIVACY_POLICY_LINK, Jov::GameConst::JOV_PRIVACY_POLICY_LINK}));
    ASSERT_TRUE(Press(legal->closeButton));
    EXPECT_TRUE(Shown(root->GeneralSettingsPanel)) << "close goes back to the general settings";
    EXPECT_FALSE(Shown(root->LegalPanel));

    ASSERT_TRUE(Press(settings->FindBelow<Jov::GeneralSettingsPanel>(true)->legalButton));
    ASSERT_TRUE(Press(legal->gDPRButton));
    ASSERT_TRUE(Shown(root->GDPRPanel));
    ASSERT_TRUE(Press(notice->closeButton));
    EXPECT_TRUE(Shown(root->GeneralSettingsPanel));

    OpenConsentScreen();
    // No choice has been stored in this test, and the screen opens as if consent were given:
    // continue is offered and quit is hidden.
    EXPECT_TRUE(Visible(consent->continueButton));
    EXPECT_FALSE(Visible(consent->quitGameButton));
    ASSERT_TRUE(Press(consent->continueButton));
    EXPECT_TRUE(Shown(root->GDPRPanel)) << "continue leads back to the notice";
    EXPECT_EQ(quits, 0);
}

// The choice takes effect at each press: kept, handed to the ad network, and analytics stops or goes on.
TEST_F(LegalAndConsentTest, WithdrawnTheConsentIsKeptStopsAnalyticsAndLeavesOnlyTheQuit) {
    OpenConsentScreen();
    // Consent starts out given, so this first press on the agree button withdraws it.
    ASSERT_TRUE(Press(consent->agreeButton));
    EXPECT_FALSE(consent->gdprState);
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(engine::Prefs::GetInt(Jov::ConsentPreferences::kConsentKey, -1), 0);
    EXPECT_EQ(Ads().HasUserConsent(), false);
    EXPECT_TRUE(consent->disagreeImage->activeSelf());
    EXPECT_FALSE(consent->agreeImage->activeSelf());
    EXPECT_FALSE(Visible(consent->continueButton));
    EXPECT_TRUE(Visible(consent->quitGameButton));
    // Two separate routes into analytics are tried, a direct call and a game event, and neither
    // may leave a trace once consent is withdrawn.
    Jov::AnalyticController::Instance->SendEventButtonClick("drive");
    Jov::Events::UIMenu::CancelContinueMission.Call(true);
    EXPECT_TRUE(Sent().empty());

    ASSERT_TRUE(Press(consent->quitGameButton));
    EXPECT_EQ(quits, 1);
}

TEST_F(LegalAndConsentTest, PressedTwiceTheConsentIsGivenAgainAndEventsFlow) {
    OpenConsentScreen();
    ASSERT_TRUE(Press(consent->agreeButton));
    // The second press undoes the first: given, withdrawn, given. The state ends where it began,
    // but this time with a stored 1.
    ASSERT_TRUE(Press(consent->agreeButton));
    EXPECT_TRUE(consent->gdprState);
    EXPECT_EQ(engine::Prefs::GetInt(Jov::ConsentPreferences::kConsentKey, -1), 1);
    EXPECT_EQ(Ads().HasUserConsent(), true);
    EXPECT_TRUE(Visible(consent->continueButton));
    EXPECT_FALSE(Visible(consent->quitGameButton));
    Jov::AnalyticController::Instance->SendEventButtonClick("drive");
    // Exactly one event is expected, so the earlier presses must have sent none. The assert also
    // guards the access to the first element below.
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0].name, "button_click");
}

// A consent withdrawn before a restart shows withdrawn when the screen opens, so one press gives it again.
TEST_F(LegalAndConsentTest, TheScreenOpensOnTheKeptChoice) {
    // The fixture has already built the panel by now, so the screen must read the stored choice
    // when it opens and not only when it is created.
    Jov::ConsentPreferences::SetUserConsent(false);
    OpenConsentScreen();
    EXPECT_FALSE(consent->gdprState);
    EXPECT_TRUE(Visible(consent->quitGameButton));
    // From a withdrawn start one press is enough to give consent, whereas from a given start the
    // same press takes it away.
    ASSERT_TRUE(Press(consent->agreeButton));
    EXPECT_TRUE(Jov::ConsentPreferences::HasUserConsent());
    EXPECT_TRUE(Visible(consent->continueButton));
}

}  // namespace legal_and_consent_test
