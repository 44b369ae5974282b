/*
 * Builds the pause menu on a canvas, opens it through the pause event and checks its pages,
 * badges, settings and ways out. Hooks on the event bus write short names into one list, so the
 * order of saving and leaving can be compared as a whole, while saves are counted apart. Button
 * presses and slider changes are followed into the backend client's records, the local preferences
 * and the gameplay UI manager. Switching pages takes time, so the helpers wait until no switch is
 * under way before a test looks at the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/PlayFabManager.h"
#include "content/scenes/GameSceneControls.h"
#include "core/events/EventHooks.h"
#include "core/events/groups/UIGamePlay.h"
#include "core/managers/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "liveops/MediationManager.h"
#include "models/profile/ProfileGame.h"
#include "models/settings/ControlSettings.h"
#include "models/settings/GeneralSettings.h"
#include "support/EngineTest.h"
#include "ui/gameplay/PauseControlPanel.h"
#include "ui/gameplay/PausePanel.h"
#include "ui/gameplay/PauseSettingsPanel.h"
#include "ui/gameplay/UIManagerGamePlay.h"

namespace {

namespace M = MAVO3::Server::Domain::Models;
namespace UI = Jov::Events::UIGamePlay;
using engine::GameObject;

// The pause menu as the game scene builds it, beside the backend client's records, the ad mediation and the
// gameplay UI manager (kept from starting); the menu's traffic on the bus is written down in order.
class PauseMenuTest : public testing_support::EngineTest {
protected:
    PauseMenuTest() {
        GameObject* managers = NewObject("Managers");
        backend = managers->Add<Jov::PlayFabManager>();
        ads = managers->Add<Jov::MediationManager>();
        game = managers->Add<Jov::GameManager>();
        ui = NewObject("UIManagerGamePlay")->Add<Jov::UIManagerGamePlay>();
        ui->setEnabled(false);
        GameObject* canvas = NewObject("GamePlayCanvas");
        // The menu is built under an inactive canvas that is switched on when complete, so its
        // components do not come alive half wired.
        canvas->SetActive(false);
        canvas->Add<engine::Canvas>();
        canvas->Add<engine::RectTransform>();
        screen = content::BuildPauseMenu(canvas);
        canvas->SetActive(true);
        pause = screen->gameObject().Get<Jov::PausePanel>();
        // The save's own fan-out runs inside it, so the save is counted rather than listed.
        hooks.AddLinked(managers, UI::SaveSettingsPanel, [this] { ++saves; });
        for (auto [event, name] : {std::pair{&UI::UpdateGeneralSettings, "General"},
                                   {&UI::UpdateSoundSettings, "Sound"}, {&UI::UpdateControlSettings, "Control"},
                                   {&UI::UpdateDisplaySettings, "Display"}, {&UI::ResumeGame, "Resume"},
                                   {&UI::BackMenuScene, "Menu"}, {&UI::ShowPauseControlSettingsPanel, "GeneralPage"},
                                   {&UI::ShowPauseSettingsPanel, "SettingsPage"}})
            hooks.AddLinked(managers, *event, [this, name = std::string(name)] { events.push_back(name); });
        Step();
    }
    ~PauseMenuTest() override {
        // The hooks capture this fixture, so they are taken off before its members go. Releasing
        // the key afterwards keeps a test that stopped in mid-press from leaving it down for the
        // next one.
        hooks.RemoveAll();
        engine::Input::Test::ReleaseKey(engine::Key::Escape);
    }

    // As the driving screen opens it: the object first, then the pause event; the page has come in after.
    void Open() {
        screen->gameObject().SetActive(true);
        screen->setOpacity(1);
        screen->setInteractable(true);
        screen->setBlocksInput(true);
        UI::PauseGame.Call();
        // If this fails it leaves Open alone, not the calling test, and the lines below are
        // skipped. Clearing the record there means a test sees only what happens after the
        // opening.
        ASSERT_TRUE(StepUntil([this] { return !pause->SwitchUnderWay(); }));
        events.clear();
        saves = 0;
    }
    // Fires the button directly, whether or not it is visible or covered, then waits for the page
    // switch to end. The event list is not cleared, so entries from several presses add up.
    void Press(const engine::Ref<engine::Button>& button) {
        button->Fire();
        ASSERT_TRUE(StepUntil([this] { return !pause->SwitchUnderWay(); }));
    }
    static bool Shown(const engine::Ref<engine::PanelGroup>& page) { return page->opacity() >= 1 && page->interactable(); }
    // The page components sit on the same objects as the panels. The names do not pair up: the
    // control panel belongs to the page called generalPanel.
    Jov::PauseSettingsPanel& Settings() { return *pause->settingsPanel->gameObject().Get<Jov::PauseSettingsPanel>(); }
    Jov::PauseControlPanel& Control() { return *pause->generalPanel->gameObject().Get<Jov::PauseControlPanel>(); }

    Jov::PlayFabManager* backend = nullptr;
    Jov::MediationManager* ads = nullptr;
    Jov::GameManager* game = nullptr;
    Jov::UIManagerGamePlay* ui = nullptr;
    engine::PanelGroup* screen = nullptr;
    Jov::PausePanel* pause = nullptr;
    std::vector<std::string> events;
    int saves = 0;
    Jov::EventHooks hooks;
};

TEST_F(PauseMenuTest, TheFirstOpeningShowsTheBasePageAtOnceAndPagesSwitchBehindTheBackStrip) {
    // Open is not used here because it waits for the page and clears the events, and this test is
    // about the very first moments of the opening.
    screen->gameObject().SetActive(true);
    UI::PauseGame.Call();
    // Opened before the menu's first frame: no page to fade out, so the base page is taken at once.
    EXPECT_EQ(pause->activeCanvasGroup.get(), pause->basePanel.get());
    Step();
    EXPECT_GT(pause->basePanel->opacity(), 0) << "the base page fades in with no fade out before it";
    ASSERT_TRUE(StepUntil([this] { return Shown(pause->basePanel); }, 20));

    Press(pause->generalButton);
    EXPECT_TRUE(Shown(pause->generalPanel));
    EXPECT_FALSE(Shown(pause->basePanel));
    EXPECT_TRUE(Shown(pause->backPanel));
    EXPECT_EQ(events, std::vector<std::string>{"GeneralPage"});
    Press(pause->backButton);
    EXPECT_TRUE(Shown(pause->basePanel));
    EXPECT_FALSE(Shown(pause->backPanel));

    Press(pause->settingsButton);
    EXPECT_TRUE(Shown(pause->settingsPanel));
    // The first page's entry is still there and nothing stands between the two, so going back
    // raises none of the listened events.
    EXPECT_EQ(events, (std::vector<std::string>{"GeneralPage", "SettingsPage"}));
    Press(pause->backButton);
    EXPECT_TRUE(Shown(pause->basePanel));
    EXPECT_FALSE(Shown(pause->settingsPanel));
}

TEST_F(PauseMenuTest, TheBadgeFollowsTheLevelBands) {
    struct Case {
        int level;
        int badge;
    };
    // The levels sit at the edges of the bands: 20 and 21, 40 and 41, 80 and 81, 99 and 100. Level
    // 250 shows that the last band has no upper end.
    for (const Case& c : {Case{1, 0}, Case{20, 0}, Case{21, 1}, Case{40, 1}, Case{41, 2}, Case{80, 3}, Case{81, 4},
                          Case{99, 4}, Case{100, 5}, Case{250, 5}}) {
        pause->SetLevelBadge(c.level);
        // Goes through all the badges, so one left on from the previous level fails as well as one
        // that is missing.
        for (int badge = 0; badge < Jov::PausePanel::kBadgeCount; ++badge)
            EXPECT_EQ(pause->levelBadges[static_cast<std::size_t>(badge)]->gameObject().activeSelf(), badge == c.badge)
                << "level " << c.level << ", badge " << badge;
        EXPECT_EQ(pause->profileLevelText[static_cast<std::size_t>(c.badge)]->text(), std::to_string(c.level));
    }
}

TEST_F(PauseMenuTest, ResumeAndTheBackKeySaveTheFourRecordsInOrderBeforeTheDriveGoesOn) {
    // Both ways out must give this exact list: the four records first, Resume last.
    const std::vector<std::string> expected{"General", "Sound", "Control", "Display", "Resume"};
    Open();
    Press(pause->resumeButton);
    EXPECT_EQ(events, expected);
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(screen->gameObject().activeSelf());
    // Open does not reset this count, so one request for each resume makes it 1 here and 2 after
    // the back key.
    EXPECT_EQ(ads->interstitialRequests, 1);

    Open();
    engine::Input::Test::PressKey(engine::Key::Escape);
    // The key has to be down during a frame to be noticed, so the step stands between press and
    // release.
    Step();
    engine::Input::Test::ReleaseKey(engine::Key::Escape);
    EXPECT_EQ(events, expected);
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(screen->gameObject().activeSelf());
    EXPECT_EQ(ads->interstitialRequests, 2);
    // Counts over the whole test: one frame with the key down gives one line, and the resume
    // button before it gave none.
    EXPECT_EQ(log().Count("Escape Button Clicked"), 1);
}

TEST_F(PauseMenuTest, TheSensitivitySlidersWriteOnAChangeOnlyAndTheRecordsValuesReplaceTheLocalOnes) {
    Open();
    Press(pause->settingsButton);
    // Removes any value stored so far, so that the key's presence afterwards shows whether the
    // slider wrote.
    engine::Prefs::Remove(Jov::UIManagerGamePlay::kTiltSensitivityKey);
    Jov::PauseSettingsPanel& settings = Settings();
    settings.tiltSensitivitySlider->setValue(settings.tiltSensitivitySlider->value());
    EXPECT_FALSE(engine::Prefs::Has(Jov::UIManagerGamePlay::kTiltSensitivityKey)) << "no change, nothing written";
    settings.tiltSensitivitySlider->setValue(2.5f);
    // One change has to reach three places: the local preference, the running UI manager and the
    // backend client's record.
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat(Jov::UIManagerGamePlay::kTiltSensitivityKey), 2.5f);
    EXPECT_FLOAT_EQ(ui->tiltSensitivity, 2.5f);
    EXPECT_FLOAT_EQ(backend->pfSettings.controlSettings->TiltSensitivity, 2.5f) << "the next showing keeps it";

    // A local value the record does not hold gives way to the record's when the page is shown again; the
    // arrow slider is the record's mouse sensitivity.
    Press(pause->backButton);
    // Sets the two sources against each other, 1.7 stored locally and 0.4 in the record. Showing
    // the page again must leave 0.4 in both the preference and the UI manager.
    engine::Prefs::SetFloat(Jov::UIManagerGamePlay::kArrowSensitivityKey, 1.7f);
    backend->pfSettings.controlSettings->MouseSensitivity = 0.4f;
    Press(pause->settingsButton);
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat(Jov::UIManagerGamePlay::kArrowSensitivityKey), 0.4f);
    EXPECT_FLOAT_EQ(ui->arrowSensitivity, 0.4f);
    // Tilt survives the same refresh because the earlier change had already put 2.5 into the
    // record.
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat(Jov::UIManagerGamePlay::kTiltSensitivityKey), 2.5f);

    // The other sliders write their record fields, the two volumes as the stored records name them.
    settings.buttonSizeSlider->setValue(0.75f);
    // The radio slider ends up in GeneralSound and the effects slider in TrafficSound; a swap of
    // the two would show, as the values differ.
    settings.radioVolumeSlider->setValue(0.3f);
    settings.sFXVolumeSlider->setValue(0.6f);
    EXPECT_FLOAT_EQ(backend->pfSettings.displaySettings->generalSettings->ButtonSize, 0.75f);
    EXPECT_FLOAT_EQ(backend->pfSettings.soundSettings->GeneralSound, 0.3f);
    EXPECT_FLOAT_EQ(backend->pfSettings.soundSettings->TrafficSound, 0.6f);
}

TEST_F(PauseMenuTest, TheGeneralPageShowsTheRecordsAndOnlyTheToggleThatTurnsOnWrites) {
    // The records are filled before the menu opens, because the page takes its toggles and texts
    // from them when it is shown.
    backend->pfSettings.controlSettings->ControlType = M::ControlType::Arrows;
    backend->pfSettings.generalSettings->SpeedUnit = M::SpeedUnit::MPH;
    backend->pfProfile.profileGame = std::make_shared<M::ProfileGame>();
    backend->pfProfile.profileGame->Distance = 20000;
    backend->pfProfile.profileGame->PlayTime = 61;
    Open();
    Press(pause->generalButton);
    Jov::PauseControlPanel& control = Control();
    EXPECT_TRUE(control.arrowsTog->on());
    EXPECT_TRUE(control.mphToggle->on());
    EXPECT_TRUE(control.autoShiftingToggle->on());
    // 20000 is 20 km, and 20 / 1.609 = 12.43, shown with one decimal. The 61 minutes become one
    // hour, one minute and no seconds.
    EXPECT_EQ(control.drivenDistanceText->text(), "12.4 MPH");
    EXPECT_EQ(control.timeTakenText->text(), "01h 01m 00s");

    // Turning tilt on turns arrows off, and the toggle going off must not write: the record has to
    // end at Tilt, not go back to Arrows.
    control.tiltTog->setOn(true);
    control.kmToggle->setOn(true);
    control.manuelShiftingToggle->setOn(true);
    EXPECT_FALSE(control.arrowsTog->on());
    EXPECT_EQ(backend->pfSettings.controlSettings->ControlType, M::ControlType::Tilt);
    EXPECT_EQ(backend->pfSettings.generalSettings->SpeedUnit, M::SpeedUnit::KM);
    EXPECT_EQ(backend->pfSettings.generalSettings->GearShifting, M::GearShifting::Manuel);
}

TEST_F(PauseMenuTest, PlayingTimeCountsWholeDaysAsHoursAndDistanceIsShownInTheUnit) {
    struct TimeCase {
        float minutes;
        const char* text;
    };
    // Below one hour the hour part is left out, and the half in 59.5 becomes 30 s. 24 * 60 + 5 =
    // 1445 minutes stay 24 hours instead of turning into a day, and 100 hours take three digits.
    for (const TimeCase& c : {TimeCase{0, "00m 00s"}, TimeCase{59.5f, "59m 30s"}, TimeCase{61, "01h 01m 00s"},
                              TimeCase{24 * 60 + 5, "24h 05m 00s"}, TimeCase{100 * 60, "100h 00m 00s"}})
        EXPECT_EQ(Jov::PauseControlPanel::PlayTimeText(c.minutes), c.text) << c.minutes;
    EXPECT_EQ(Jov::PauseControlPanel::DistanceText(12500, false), "12.5 KM");
    // The flag picks miles: 12.5 / 1.609 = 7.77, rounded to 7.8.
    EXPECT_EQ(Jov::PauseControlPanel::DistanceText(12500, true), "7.8 MPH");
    EXPECT_EQ(Jov::PauseControlPanel::DistanceText(0, true), "0.0 MPH");
}

TEST_F(PauseMenuTest, LeavingForTheMenuSavesFirstWithOrWithoutTheConfirmation) {
    Open();
    UI::ShowPausePanelQuitPopUp.Call(true);
    ASSERT_TRUE(StepUntil([this] { return !pause->SwitchUnderWay(); }));
    ASSERT_TRUE(Shown(pause->closePopUpPanel));
    GameObject& popup = pause->closePopUpPanel->gameObject();
    popup.ChildNamed("CancelButton")->Get<engine::Button>()->Fire();
    ASSERT_TRUE(StepUntil([this] { return !pause->SwitchUnderWay(); }));
    EXPECT_FALSE(Shown(pause->closePopUpPanel));
    // Cancelling closes the pop-up without saving or leaving, so the list is still empty.
    EXPECT_TRUE(events.empty());
    // The pop-up is already closed again here; firing the button directly works without showing it
    // a second time.
    popup.ChildNamed("AcceptButton")->Get<engine::Button>()->Fire();
    EXPECT_EQ(events, (std::vector<std::string>{"General", "Sound", "Control", "Display", "Menu"}));
    EXPECT_EQ(saves, 1);

    // The main-menu button asks nothing, sets the world going again and takes the loaded area scenes away.
    for (const char* area : {"GameScene_Port", "GameScene_Offroad"})
        engine::Scenes::Register(area, [area](engine::Scene& scene) { scene.CreateRoot(std::string(area) + "_Root"); });
    (void)engine::Scenes::LoadAsync("GameScene_Port", engine::LoadSceneMode::Additive);
    // Only the port area is loaded while the off-road one is merely registered, so leaving is
    // tried with one area present and one absent.
    ASSERT_TRUE(StepUntil([] { return engine::Scenes::IsLoaded("GameScene_Port"); }));
    events.clear();
    // Online mode on and time stopped are the two states that leaving has to undo.
    game->onlineMode = true;
    engine::Time::setTimeScale(0);
    pause->mainMenuButton->Fire();
    // No frame runs between the press and these checks, so the saving, the menu event and both
    // resets must happen within the press.
    EXPECT_EQ(events, (std::vector<std::string>{"General", "Sound", "Control", "Display", "Menu"}));
    // This counter was not cleared with the events, so 2 means one save for each of the two ways
    // of leaving.
    EXPECT_EQ(saves, 2);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(game->onlineMode);
    // Unloading takes some frames, so it is waited for, unlike the checks above.
    EXPECT_TRUE(StepUntil([] { return !engine::Scenes::IsLoaded("GameScene_Port"); }, 10));
}

}  // namespace
