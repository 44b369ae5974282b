/*
 * Plays scripts through the settings screen of a running game and checks what each choice does to
 * the live records, the stored preferences, the backend calls, the sound and the camera blur.
 * SetUpMenu plays the first run up to the menu, attaches an event counter and looks up the panels,
 * and Play then feeds further scripts to that same game. Edits reach the live records at once,
 * while the save raised by going back sends them to the backend. Tests that check storage wait for
 * the pending calls, restart the game and read the records again.
 */
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>

#include "app/GameRun.h"
#include "backend/PF_Authentication.h"
#include "backend/PlayFabManager.h"
#include "core/events/groups/IAP.h"
#include "core/events/groups/PlayFab.h"
#include "core/events/groups/UIMenu.h"
#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "models/settings/ControlSettings.h"
#include "models/settings/GeneralSettings.h"
#include "models/json/ModelJson.h"
#include "models/settings/SoundSettings.h"
#include "platform/backend/sdk/PlayFabError.h"
#include "platform/backend/sdk/PlayFabSdk.h"
#include "platform/credentials/CredentialStore.h"
#include "platform/postfx/Blur.h"
#include "presentation/CameraManager.h"
#include "presentation/QualityManager.h"
#include "presentation/SoundManager.h"
#include "presentation/SoundSettingsPanel.h"
#include "ui/framework/ErrorRootPanel.h"
#include "ui/menu/ControlSettingsPanel.h"
#include "ui/menu/DeleteAccountPopUp.h"
#include "ui/menu/DisplaySettingsPanel.h"
#include "ui/menu/GeneralSettingsPanel.h"
#include "ui/menu/MainMenuPanel.h"
#include "ui/menu/SettingsRootPanel.h"
#include "ui/menu/TopBarWithProfilePanel.h"
#include "ui/menu/UIManagerMenu.h"

namespace settings_road_test {

namespace M = MAVO3::Server::Domain::Models;
using app_testing::kFirstRun;
using platform::backend::PlayFabSdk;

constexpr const char* kOpenSettings = "wait-screen MainMenu\nwait 2\npress Settings\nwait-screen Settings\n";

// The settings' bus traffic, counted by event.
class SettingsHeard : public engine::Component {
public:
    std::map<std::string, int> counts;

    // Each pair of object and method added here is taken off again in OnDisabled, so a newly
    // counted event needs a line in both.
    void OnEnabled() override {
        namespace Menu = Jov::Events::UIMenu;
        Menu::SaveSettingsPanel += {this, &SettingsHeard::OnSave};
        Menu::UpdateGeneralSettings += {this, &SettingsHeard::OnGeneral};
        Menu::UpdateControlSettings += {this, &SettingsHeard::OnControl};
        Menu::UpdateDisplaySettings += {this, &SettingsHeard::OnDisplay};
        Menu::UpdateSoundSettings += {this, &SettingsHeard::OnSound};
        Menu::ButtonClick += {this, &SettingsHeard::OnClick};
        Menu::ShowControlSettingsPanel += {this, &SettingsHeard::OnControlShown};
        Menu::ShowDeleteAccountPopUpPanel += {this, &SettingsHeard::OnQuestion};
    }
    void OnDisabled() override {
        namespace Menu = Jov::Events::UIMenu;
        Menu::SaveSettingsPanel -= {this, &SettingsHeard::OnSave};
        Menu::UpdateGeneralSettings -= {this, &SettingsHeard::OnGeneral};
        Menu::UpdateControlSettings -= {this, &SettingsHeard::OnControl};
        Menu::UpdateDisplaySettings -= {this, &SettingsHeard::OnDisplay};
        Menu::UpdateSoundSettings -= {this, &SettingsHeard::OnSound};
        Menu::ButtonClick -= {this, &SettingsHeard::OnClick};
        Menu::ShowControlSettingsPanel -= {this, &SettingsHeard::OnControlShown};
        Menu::ShowDeleteAccountPopUpPanel -= {this, &SettingsHeard::OnQuestion};
    }
    // The game time of the last opening of the delete question.
    double questionOpenedAt = 0;

private:
    void OnSave() { ++counts["save"]; }
    void OnGeneral() { ++counts["general"]; }
    void OnControl() { ++counts["control"]; }
    void OnDisplay() { ++counts["display"]; }
    void OnSound() { ++counts["sound"]; }
    void OnClick() { ++counts["click"]; }
    void OnControlShown() { ++counts["control shown"]; }
    // The delete question is timed and not counted: each opening overwrites the time, so the
    // unlock is measured from the latest one.
    void OnQuestion() { questionOpenedAt = engine::Time::gameTime(); }
};

// The panel pointers are plain pointers into the running game and stay null until SetUpMenu has
// filled them. After a Restart they belong to the run before, so a test that needs one again has
// to look it up anew.
class SettingsRoadTest : public app_testing::GameRun {
protected:
    // The first road, then the menu with the settings' traffic counted.
    void SetUpMenu() {
        ASSERT_TRUE(Run(kFirstRun)) << seen.str();
        // Added after the first run has been played, so the counts start at zero with the menu
        // already up.
        heard = NewObject("SettingsHeard")->Add<SettingsHeard>();
        menu = Jov::UIManagerMenu::Instance.get();
        ASSERT_TRUE(menu && menu->settingsPanel);
        root = menu->settingsPanel->Get<Jov::SettingsRootPanel>();
        general = menu->settingsPanel->FindBelow<Jov::GeneralSettingsPanel>(true);
        control = menu->settingsPanel->FindBelow<Jov::ControlSettingsPanel>(true);
        display = menu->settingsPanel->FindBelow<Jov::DisplaySettingsPanel>(true);
        question = menu->settingsPanel->FindBelow<Jov::DeleteAccountPopUp>(true);
        sound = menu->settingsPanel->FindBelow<Jov::SoundSettingsPanel>(true);
        ASSERT_TRUE(root && general && control && display && question && sound);
    }

    // Reports a failed script without ending the test and returns the result, so that the caller
    // can stop with ASSERT_TRUE. A script that is expected to fail has to go to the player
    // directly.
    bool Play(const std::string& script) {
        const auto actions = content::play::ParseScript(script);
        EXPECT_TRUE(actions.Ok()) << actions.error;
        const bool played = player->Play(actions.actions);
        EXPECT_TRUE(played) << player->failure() << "\n" << seen.str();
        return played;
    }

    // An event that was never heard reads as 0, because the map creates the missing entry.
    int Count(const std::string& what) { return heard->counts[what]; }
    // Looks the manager up on each call, so it also gives the new records after a restart. The
    // reference is const but the records hang on pointers, so tests can edit the live values
    // through it.
    const Jov::PF_Settings& Records() const { return Jov::PlayFabManager::Instance->pfSettings; }
    // A reference that is not set counts as not shown.
    static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }
    // A main camera without a blur component counts as blur off.
    static bool BlurOn() {
        const auto* blur = Jov::CameraManager::Instance->mainCamera->gameObject().Get<platform::postfx::Blur>();
        return blur && blur->enabled();
    }

    SettingsHeard* heard = nullptr;
    Jov::UIManagerMenu* menu = nullptr;
    Jov::SettingsRootPanel* root = nullptr;
    Jov::GeneralSettingsPanel* general = nullptr;
    Jov::ControlSettingsPanel* control = nullptr;
    Jov::DisplaySettingsPanel* display = nullptr;
    Jov::DeleteAccountPopUp* question = nullptr;
    Jov::SoundSettingsPanel* sound = nullptr;
};

TEST_F(SettingsRoadTest, TheTabsEditTheLiveRecordsAndBackStoresThemOnceAndGivesTheMainMenuBack) {
    SetUpMenu();
    // The last choice, High, is the one that raises a save while the screen is still open. The
    // later counts build on it.
    ASSERT_TRUE(Play(std::string(kOpenSettings) + "choose MPH\nchoose Control\nchoose Tilt\nchoose Display\nchoose High\n"));
    EXPECT_TRUE(BlurOn());
    EXPECT_EQ(Records().generalSettings->SpeedUnit, M::SpeedUnit::MPH) << "the live record changes at once";
    EXPECT_EQ(Records().controlSettings->ControlType, M::ControlType::Tilt);
    EXPECT_EQ(engine::Prefs::GetString("QualityType"), "High");
    EXPECT_EQ(Count("save"), 1) << "the quality change raises its own save";
    EXPECT_TRUE(Shown(display->highQuaSelected));
    EXPECT_FALSE(Shown(display->lowQuaSelected));

    ASSERT_TRUE(Play("press Back\nwait 1\n"));
    // One save came from choosing High and one from Back. The general and control updates follow
    // the saves, which is why they stand at two as well.
    EXPECT_EQ(Count("save"), 2) << "back raises the save once";
    EXPECT_EQ(Count("general"), 2);
    EXPECT_EQ(Count("control"), 2);
    EXPECT_FALSE(menu->settingsPanel->activeSelf());
    EXPECT_EQ(menu->lastPanel, "mainMenu");
    EXPECT_FALSE(BlurOn());
    EXPECT_TRUE(menu->mainParent->activeSelf());
    EXPECT_EQ(menu->topBarWithProfile->canvasG->opacity(), 1.f) << "the top bar is back";

    // Stored by the backend: the next start reads the choices back.
    ASSERT_TRUE(StepUntil([] { return PlayFabSdk::Current().PendingCount() == 0; }));
    Restart();
    ASSERT_TRUE(Run("")) << seen.str();
    EXPECT_EQ(Records().generalSettings->SpeedUnit, M::SpeedUnit::MPH);
    EXPECT_EQ(Records().controlSettings->ControlType, M::ControlType::Tilt);
    EXPECT_EQ(engine::Prefs::GetString("QualityType"), "High");
}

TEST_F(SettingsRoadTest, EachOpeningAddsItsListenersOnceAndBackFromTheShopReturnsThere) {
    SetUpMenu();
    // Written straight into the record and not through the slider, so the slider can show 0.4
    // later only if the tab is filled from the record.
    Records().soundSettings->EffectsSound = 0.4f;
    // The back key closes the screen as its back button does.
    for (int round = 0; round < 3; ++round) ASSERT_TRUE(Play(std::string(kOpenSettings) + "back\nwait 1\n"));
    EXPECT_FALSE(menu->settingsPanel->activeSelf());
    // Drops the events of the three rounds, so that only the fourth opening is counted.
    heard->counts.clear();

    ASSERT_TRUE(Play(std::string(kOpenSettings) + "choose Control\nchoose Sound\n"));
    // Had every opening left its listeners behind, this fourth one would count eight clicks for
    // its two tab switches.
    EXPECT_EQ(Count("click"), 2) << "one click sound per tab switch";
    EXPECT_EQ(Count("control shown"), 1);
    EXPECT_FLOAT_EQ(sound->effectsSound->value(), 0.4f) << "the sound tab is filled from the live record";
    // Sets up the state of having come from the shop without opening it: the panel to return to is
    // named and the main menu is hidden. Back has to follow the name and leave the menu hidden.
    Jov::MainMenuPanel::Instance->lastPanel2 = "shop";
    menu->mainParent->SetActive(false);
    ASSERT_TRUE(Play("press Back\nwait 1\n"));
    EXPECT_EQ(Count("save"), 1);
    for (const char* tab : {"general", "control", "display", "sound"}) EXPECT_EQ(Count(tab), 1) << tab;
    EXPECT_EQ(Jov::MainMenuPanel::Instance->currentPanel, "shop");
    EXPECT_FALSE(menu->mainParent->activeSelf()) << "the main menu stays under the shop";
    EXPECT_FALSE(menu->settingsPanel->activeSelf());
    // The screen was left on the sound tab, so the general tab being on shows that closing resets
    // the choice.
    EXPECT_TRUE(root->generalButton->on()) << "the screen reopens on the general tab";
}

TEST_F(SettingsRoadTest, TheSoundTabIsStoredOnBackAndARestartReadsItBackIntoTheVolumesAndThePage) {
    SetUpMenu();
    // Traffic is left alone, so its level stays 1, while RadioOff turns the radio level into 0.
    // General and Effects take the slider values.
    ASSERT_TRUE(Play(std::string(kOpenSettings) +
                     "choose Sound\nset-slider General 0.6\nset-slider Effects 0.5\nchoose RadioOff\npress Back\nwait 1\n"));
    EXPECT_EQ(Count("sound"), 1);
    EXPECT_TRUE(Saw("Sound settings saved: General 0.6, Traffic 1, Radio 0, Effects 0.5")) << seen.str();

    // The saves are still on their way to the backend after Back. The restart has to wait for
    // them, as it reads back what they stored.
    ASSERT_TRUE(StepUntil([] { return PlayFabSdk::Current().PendingCount() == 0; }));
    Restart();
    ASSERT_TRUE(Run("")) << seen.str();
    const M::SoundSettings& stored = *Records().soundSettings;
    // Comparing the written JSON checks the whole record at once. The values stand in the order
    // general, traffic, radio, effects.
    EXPECT_EQ(M::ModelJson::Write(stored), M::ModelJson::Write(M::SoundSettings{0.6f, 1.f, 0.f, 0.5f}));
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.6f) << "the stored levels apply from the start";
    // The general level sits on the listener, and the music source carries the effects level as
    // its own volume.
    EXPECT_FLOAT_EQ(Jov::SoundManager::Instance->musicAudioSource->volume(), 0.5f);

    // The counter and the sound panel found by SetUpMenu belong to the run before the restart.
    heard = NewObject("SettingsHeard")->Add<SettingsHeard>();
    sound = Jov::UIManagerMenu::Instance->settingsPanel->FindBelow<Jov::SoundSettingsPanel>(true);
    ASSERT_TRUE(Play(std::string(kOpenSettings) + "choose Sound\n"));
    EXPECT_FLOAT_EQ(sound->generalSound->value(), 0.6f);
    EXPECT_FLOAT_EQ(sound->effectsSound->value(), 0.5f);
    EXPECT_FLOAT_EQ(sound->radioSound->value(), 0.f);
    // The radio and traffic toggles follow from the stored levels: 0 shows the radio as off and 1
    // shows the traffic as on.
    EXPECT_TRUE(sound->_radioOffToggle->on());
    EXPECT_TRUE(sound->_trafficOnToggle->on());
}

TEST_F(SettingsRoadTest, AFailedSoundSaveShowsTheErrorAndTheEditedLevelsKeepApplying) {
    SetUpMenu();
    ASSERT_TRUE(Play(std::string(kOpenSettings) + "choose Sound\nset-slider General 0.6\nset-slider Effects 0.5\n"));
    // The service goes down only after the edits are made, so it is the save on Back that fails.
    // It comes up again once the error screen is shown.
    PlayFabSdk::Current().SetServiceUnavailable(true);
    ASSERT_TRUE(Play("press Back\nwait-screen Error\n"));
    PlayFabSdk::Current().SetServiceUnavailable(false);
    EXPECT_FLOAT_EQ(Records().soundSettings->GeneralSound, 0.6f) << "nothing edited is lost";
    EXPECT_FLOAT_EQ(Records().soundSettings->EffectsSound, 0.5f);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.6f);
    // Emptied so that the entry found below comes from the click raised next and not from an
    // earlier cue.
    engine::AudioListener::Test::ClearPlayLog();
    Jov::Events::UIMenu::ButtonClick.Call();
    ASSERT_TRUE(StepUntil([] { return !engine::AudioListener::Test::PlayLog().empty(); }));
    // The cue carries the effects level alone. The general 0.6 is not multiplied in, which would
    // give 0.3, because it is applied on the listener.
    EXPECT_FLOAT_EQ(engine::AudioListener::Test::PlayLog().back().volume, 0.5f) << "a new cue plays at the edited level";
}

TEST_F(SettingsRoadTest, TheControlAndDisplayMarkersShowTheStoredChoicesFromTheFirstLook) {
    // Set before the game starts, because the quality the device is allowed depends on it.
    engine::App::Test::SetMemoryMB(4096);
    SetUpMenu();
    Records().controlSettings->ControlType = M::ControlType::Tilt;
    engine::Prefs::SetString("QualityType", "Ultra");
    // Makes the manager read the preference just written. The stored choice and its marker stay at
    // Ultra, while the quality in use is held at Normal.
    Jov::QualityManager::Instance->InitQuality();
    ASSERT_TRUE(Play(std::string(kOpenSettings) + "choose Control\n"));
    EXPECT_TRUE(Shown(control->tiltSelectedImg)) << "the first opening marks the stored kind";
    EXPECT_FALSE(Shown(control->arrowsSelectedImg));
    EXPECT_FALSE(control->tiltTog->on()) << "the toggles are not set from the record";

    ASSERT_TRUE(Play("choose Display\n"));
    EXPECT_TRUE(Shown(display->ultraQuaSelected));
    EXPECT_EQ(Jov::QualityManager::Instance->GetQuality(), M::QualityType::Normal) << "the device caps the choice";

    // A quality toggle switched off writes nothing and applies nothing.
    ASSERT_TRUE(Play("choose Low\n"));
    EXPECT_EQ(engine::Prefs::GetString("QualityType"), "Low");
    // Choosing Low has just stored Low, so a wrong write by the toggle would go unnoticed. With
    // High in its place, a write of Low would show.
    engine::Prefs::SetString("QualityType", "High");
    const int saves = Count("save");
    // Low is the chosen toggle of its group, so the group must first allow that none is on.
    display->lowQua->group()->setAllowSwitchOff(true);
    display->lowQua->setOn(false);
    EXPECT_EQ(engine::Prefs::GetString("QualityType"), "High");
    EXPECT_EQ(Count("save"), saves);
}

TEST_F(SettingsRoadTest, TheGeneralTabShowsTheLinkedAccountsAndKeepsTheSliderInTheLiveRecordUntilTheSave) {
    SetUpMenu();
    // The first run signs in as a guest. This preference and the account id below make the tab see
    // a player linked with Google.
    engine::Prefs::SetInt(Jov::PF_Authentication::kAutoLoginTypeKey, static_cast<int>(Jov::AutoLoginType::Google));
    Jov::PlayFabManager::Instance->pfAuthentication.connectedAccounts.GoogleAccountId = "google-7";
    ASSERT_TRUE(Play(std::string(kOpenSettings) + "wait 1\n"));
    EXPECT_FALSE(general->loginGoogleButton->gameObject().activeSelf());
    EXPECT_FALSE(general->loginAppleButton->gameObject().activeSelf());
    EXPECT_TRUE(general->connectedWithGoogleImage->gameObject().activeSelf());
    EXPECT_FALSE(general->connectedWithAppleImage->gameObject().activeSelf());
    EXPECT_FALSE(general->loginGoogleButton->interactable());
    // A linked account shows its id and its button is locked, while the unlinked Facebook keeps
    // its plain label and can be pressed.
    EXPECT_EQ(general->loginGoogleText->text(), "google-7");
    EXPECT_TRUE(general->loginFacebookButton->interactable());
    EXPECT_EQ(general->loginFacebookText->text(), "Facebook");
    // Only web pages are opened.
    const std::size_t opened = engine::App::Test::OpenedUrls().size();
    // Two buttons are fired but the count of opened pages may grow by one only: the file link is
    // dropped and the Instagram link goes through.
    general->websiteLink = "file:///etc/passwd";
    general->websiteCommunityButton->Fire();
    general->instagramCommunityButton->Fire();
    ASSERT_EQ(engine::App::Test::OpenedUrls().size(), opened + 1);
    EXPECT_EQ(engine::App::Test::OpenedUrls().back(), general->instagramLink);

    // The restored-purchases notice comes over the tab and goes again with its close button.
    Jov::Events::IAP::IOS_RestoreSuccess.Call();
    ASSERT_TRUE(Play("wait-screen RestoreSuccess\npress RestoreClose\nwait 0.5\n"));
    EXPECT_EQ(root->restoreSuccessPopup->opacity(), 0.f);
    EXPECT_EQ(root->GeneralSettingsPanel->opacity(), 1.f) << "the tab behind it stays";

    const int writes = PlayFabSdk::Current().CallCount("UpdateUserData");
    general->cameraSensitivitySlider->setValue(1.5f);
    EXPECT_FLOAT_EQ(Records().generalSettings->cameraSettings->CameraSensitivity, 1.5f);
    // Gives a store that the slider might have started a few frames to go out before the calls are
    // counted again.
    Step(5);
    EXPECT_EQ(PlayFabSdk::Current().CallCount("UpdateUserData"), writes) << "nothing is stored before the save";
    ASSERT_TRUE(Play("press Back\n"));
    // The count only has to grow, since one save may send more than one write.
    EXPECT_GT(PlayFabSdk::Current().CallCount("UpdateUserData"), writes);

}

TEST_F(SettingsRoadTest, TheDeleteQuestionUnlocksSixSecondsAfterEachOpeningAndAFailedDeletionShowsTheError) {
    SetUpMenu();
    ASSERT_TRUE(Play(std::string(kOpenSettings) + "wait 1\npress DeleteAccount\nwait-screen DeleteAccount\n"));
    // The label runs from 5 down to 0 and each of the six readings lasts a second, so the button
    // unlocks after six seconds and not five.
    EXPECT_EQ(question->countdownText->text(), "5");
    EXPECT_FALSE(question->confirmButton->interactable());
    // Lets the first countdown run part of the way. If reopening carried on from there, the label
    // below would no longer read 5.
    StepSeconds(3);
    ASSERT_TRUE(Play("press Cancel\nwait-screen Settings\nwait 1\npress DeleteAccount\nwait-screen DeleteAccount\n"));
    EXPECT_EQ(question->countdownText->text(), "5") << "reopening starts over";
    ASSERT_TRUE(StepUntil([this] { return question->confirmButton->interactable(); }, 60 * 7));
    // Each second of the countdown ends on a frame boundary.
    const double unlockedAfter = engine::Time::gameTime() - heard->questionOpenedAt;
    EXPECT_GE(unlockedAfter, 6.0) << "locked until 6 s after the opening";
    // The slack covers the rounding to frames: at 60 frames a second, six seconds that each end up
    // to one frame late add at most 0.1 s.
    EXPECT_LT(unlockedAfter, 6.1);
    EXPECT_EQ(question->countdownText->text(), "0");
    EXPECT_TRUE(question->confirmButtonActive->activeSelf());
    EXPECT_FALSE(question->confirmButtonPassive->activeSelf());

    platform::backend::PlayFabError unavailable;
    unavailable.ErrorCode = platform::backend::PlayFabErrorCode::ServiceUnavailable;
    unavailable.ErrorName = "ServiceUnavailable";
    // Fails one call, the one the confirmed deletion makes. The preferences and credentials on the
    // device may go only after the backend has agreed, so all of them must still be there.
    PlayFabSdk::Current().FailNextCall("ExecuteFunction", unavailable);
    ASSERT_TRUE(Play("press Confirm\nwait-screen Error\n"));
    EXPECT_FALSE(engine::App::QuitRequested());
    EXPECT_TRUE(engine::Prefs::Has(Jov::PF_Authentication::kAutoLoginTypeKey)) << "nothing is deleted";
    EXPECT_FALSE(runtime().System<platform::credentials::CredentialStore>().Keys().empty());
}

TEST_F(SettingsRoadTest, AConfirmedDeletionLeavesNoPreferenceOrCredentialAndQuits) {
    SetUpMenu();
    // Waits for the printed unlock line and not for a fixed time, because Confirm cannot be
    // pressed during the countdown.
    ASSERT_TRUE(Play(std::string(kOpenSettings) +
                     "wait 1\npress DeleteAccount\nwait-print confirm unlocked\npress Confirm\n"));
    EXPECT_TRUE(seen.str().find("Game quit\n") != std::string::npos) << seen.str();
    EXPECT_TRUE(runtime().Ended());
    Restart();
    // Looked at after the restart but before any new run, which could write preferences again.
    for (const char* key : {"AutoLoginType", "QualityType", "MainGarageOpened"}) EXPECT_FALSE(engine::Prefs::Has(key)) << key;
    EXPECT_TRUE(runtime().System<platform::credentials::CredentialStore>().Keys().empty());
}

// The runner's rule for a game that quits: the end of the road only once the script's last action is done.
TEST_F(SettingsRoadTest, AQuitEndsTheRunAsPlayedOnlyWhenItFollowsTheLastAction) {
    ASSERT_TRUE(Run(kFirstRun)) << seen.str();
    const std::string quit = "wait-screen MainMenu\nwait 2\nback\nwait-screen QuitGamePopup\npress Yes\n";
    const auto early = content::play::ParseScript(quit + "wait 1\n");
    // Goes to the player directly, because the Play helper would report the expected failure as an
    // error.
    EXPECT_FALSE(player->Play(early.actions));
    EXPECT_EQ(player->failure(), "line 6: the game quit during the wait");

    Restart();
    // The same script without the trailing wait: the quit now follows the last action and the run
    // counts as played.
    ASSERT_TRUE(Run(quit.c_str())) << player->failure() << "\n" << seen.str();
    EXPECT_TRUE(Saw("Game quit")) << seen.str();
}

// The drive lines are the driving screen's speed label and unit: after miles per hour is chosen they read in
// miles per hour, as the screen does.
TEST_F(SettingsRoadTest, AfterMilesPerHourIsChosenTheDriveLinesReadTheSpeedAsTheScreenShowsIt) {
    SetUpMenu();
    // The two seconds before the gas give readings at a standstill and the three seconds with it
    // give readings in motion.
    ASSERT_TRUE(Play(std::string(kOpenSettings) +
                     "choose MPH\npress Back\nwait-screen MainMenu\nfree-drive\nwait-scene Game\nwait 2\ngas\nwait 3\n"
                     "release-gas\nback-to-menu\n"));
    const std::string out = seen.str();
    EXPECT_NE(out.find("Drive: 0 MPH, gear 1"), std::string::npos) << out;
    // The first digit must not be 0, so a reading at a standstill does not match. The line break
    // in front ties the match to the start of a printed line.
    EXPECT_TRUE(std::regex_search(out, std::regex("\nDrive: [1-9][0-9]* MPH, gear [1-9]"))) << out;
    EXPECT_EQ(out.find(" KMH, gear"), std::string::npos) << out;
}

}  // namespace settings_road_test
