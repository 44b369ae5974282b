/*
 * Builds the driving HUD on its own canvas and works it with simulated fingers, keys, focus
 * changes and script lines. The fixture hooks the gameplay events and writes each one down as a
 * line of text in one shared list; a test acts, takes the list and compares it, so both the events
 * and their order are checked. Settings and inventory come from the backend object, and tests set
 * them before the HUD is built or announce a later change with an event. Panels, texts and needles
 * are read straight from the HUD after enough frames have been stepped.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "backend/PlayFabManager.h"
#include "content/play/DriveCommands.h"
#include "content/play/PlayScript.h"
#include "content/scenes/GamePlayHud.h"
#include "core/events/EventHooks.h"
#include "core/events/groups/UIGamePlay.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "core/managers/GameManager.h"
#include "engine/input/Input.h"
#include "engine/rendering/Material.h"
#include "engine/input/Touch.h"
#include "engine/math/Mathf.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "models/settings/ControlSettings.h"
#include "presentation/CameraManager.h"
#include "models/settings/GeneralSettings.h"
#include "platform/vehicle/VehicleTest.h"
#include "support/EngineTest.h"
#include "truck/SteeringWheelController.h"
#include "truck/VehicleController.h"
#include "ui/framework/JovButton.h"
#include "ui/gameplay/GamePlayPanel.h"
#include "ui/gameplay/UIManagerGamePlay.h"
#include "world/SpawnManager.h"

namespace {

namespace M = MAVO3::Server::Domain::Models;
namespace UI = Jov::Events::UIGamePlay;
using engine::GameObject;

// Rounds to the nearest whole number, with halves going to the even one, so 44.7 reads "45" and
// 2.5 reads "2"; small float errors then don't break the text comparisons.
std::string Number(float value) { return std::to_string(static_cast<int>(engine::Mathf::RoundHalfEven(value))); }

// The game scene's HUD as the scene builds it, on a canvas of its own, beside the backend client's settings,
// the spawner and the gameplay UI manager (kept from starting, so no truck is spawned); what it raises is
// written down in order.
class GamePlayHudTest : public testing_support::EngineTest {
protected:
    GamePlayHudTest() {
        content::RegisterGamePlayHudAssets();
        GameObject* managers = NewObject("Managers");
        backend = managers->Add<Jov::PlayFabManager>();
        spawner = managers->Add<Jov::SpawnManager>();
        GameObject* uiObject = NewObject("UIManagerGamePlay");
        ui = uiObject->Add<Jov::UIManagerGamePlay>();
        ui->setEnabled(false);
        // The pause screen starts inactive, so a test can tell from its active flag that the
        // manager really opened it.
        GameObject* pause = GameObject::Create("PausePanel", uiObject);
        ui->PausePanel = pause->Add<engine::PanelGroup>();
        pause->SetActive(false);

        // Makes a callback that holds its own copy of the name, so the loop below can hook many
        // events with one line of code. This works only for events without arguments; those that
        // carry values get their own hooks further down.
        const auto heard = [this](std::string line) { return [this, line] { events.push_back(line); }; };
        for (auto [event, name] : {std::pair{&UI::GasDown, "GasDown"}, {&UI::GasUp, "GasUp"},
                                   {&UI::BrakeDown, "BrakeDown"}, {&UI::BrakeUp, "BrakeUp"},
                                   {&UI::HandBrakeDown, "HandBrakeDown"}, {&UI::HandBrakeUp, "HandBrakeUp"},
                                   {&UI::LeftRightInputUp, "LeftRightInputUp"}, {&UI::PlayHorn, "PlayHorn"},
                                   {&UI::NextSongRadio, "NextSongRadio"}, {&UI::PauseGame, "PauseGame"},
                                   {&UI::AirCondition, "AirCondition"}})
            hooks.AddLinked(managers, *event, heard(name));
        hooks.AddLinked(managers, UI::CruiseEnabled, [this](bool on, float speed) {
            events.push_back(std::string("CruiseEnabled(") + (on ? "true" : "false") + ", " + Number(speed) + ")");
        });
        // The first value is the right arrow and the second the left, so a press on the left arrow
        // reads "(0, 1)".
        hooks.AddLinked(managers, UI::LeftRightInputDown, [this](float right, float left) {
            events.push_back("LeftRightInputDown(" + Number(right) + ", " + Number(left) + ")");
        });
        hooks.AddLinked(managers, UI::GearUpDown, [this](int dir) { events.push_back("GearUpDown(" + std::to_string(dir) + ")"); });
        hooks.AddLinked(managers, UI::PlayPauseRadio, [this](bool play) {
            events.push_back(std::string("PlayPauseRadio(") + (play ? "true" : "false") + ")");
        });
        // Colours go to a list of their own, so Take() never returns them and the event
        // comparisons need not mention them.
        hooks.AddLinked(managers, UI::RGBLight, [this](engine::Color c) { rgb.push_back(c); });
    }
    ~GamePlayHudTest() override {
        // Touches and event hooks live outside the fixture. A finger left down would reach the
        // next test, and a hook left behind would call into a fixture that no longer exists.
        engine::Input::Test::SetTouches({});
        hooks.RemoveAll();
    }

    M::GeneralSettings& general() { return *backend->pfSettings.generalSettings; }
    M::ControlSettings& controls() { return *backend->pfSettings.controlSettings; }

    // The HUD, after its first frame. Built inactive, as a scene is, so it is enabled once wired.
    Jov::GamePlayPanel& Hud() {
        GameObject* canvas = NewObject("GamePlayCanvas");
        canvas->SetActive(false);
        canvas->Add<engine::Canvas>();
        canvas->Add<engine::RectTransform>();
        // The steering layout comes first because the HUD's builder is handed it for wiring.
        GameObject* steering = content::BuildSteeringLayout(*canvas);
        GameObject* screen = GameObject::Create("GamePlayPanel", canvas);
        FullScreen(*screen);
        hud = screen->Add<Jov::GamePlayPanel>();
        hud->canvasGroup = screen->Add<engine::PanelGroup>();
        content::BuildDrivingHud(*hud, *screen, *steering);
        canvas->SetActive(true);
        Step();
        // Drops what the HUD raised while starting, so a test sees only the events of its own
        // actions. The colour list is not cleared here.
        events.clear();
        return *hud;
    }

    static void FullScreen(GameObject& object) {
        auto* rect = object.Add<engine::RectTransform>();
        // Anchors at opposite corners with no extra size make the rectangle cover its parent. The
        // controls need real places on the screen, since touches are aimed at the centre of their
        // rectangles.
        rect->setAnchorMin({0, 0});
        rect->setAnchorMax({1, 1});
        rect->setSize({0, 0});
    }

    // A finger put on the control and held, or lifted again.
    void Touch(const engine::Component* control, engine::TouchPhase phase) {
        const engine::Vector2 at = control->gameObject().Get<engine::RectTransform>()->ScreenRect().center();
        // Press and release use the same finger id, 7, so that the lift is matched to the finger
        // that went down. The frame stepped afterwards is when the controls get to see the touch.
        engine::Input::Test::SetTouches({engine::Touch{7, at, {}, phase}});
        Step();
    }
    void Press(const engine::Component* control) { Touch(control, engine::TouchPhase::Began); }
    void Release(const engine::Component* control) { Touch(control, engine::TouchPhase::Ended); }

    // A tap where the button lies; true when the button took it.
    static bool Tap(const engine::Ref<engine::Button>& button) {
        // The tap goes through the event system instead of calling the button's handler, so a
        // button that can't be reached, such as one in the closed drawer, gives false.
        return engine::EventSystem::Test::Tap(button->gameObject()).clicked;
    }

    // One line of a script, as the runner plays it: empty when done, else why not.
    std::string Perform(const char* line) {
        const content::play::Script script = content::play::ParseScript(line);
        // EXPECT is used because ASSERT macros need a function that returns void. Only the first
        // action of the line is played, and at() throws if the line held none.
        EXPECT_TRUE(script.Ok()) << script.error;
        return drive.Perform(script.actions.at(0));
    }

    // Hands over the events so far and leaves the list empty, so each check covers only what
    // happened since the last call.
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    Jov::PlayFabManager* backend = nullptr;
    Jov::SpawnManager* spawner = nullptr;
    Jov::UIManagerGamePlay* ui = nullptr;
    Jov::GamePlayPanel* hud = nullptr;
    Jov::EventHooks hooks;
    std::vector<std::string> events;
    std::vector<engine::Color> rgb;
    // The script commands move time through this callback, so a verb that needs frames steps the
    // same world as the test does.
    content::play::DriveCommands drive{[this] {
        Step();
        return true;
    }};
};

using Events = std::vector<std::string>;

TEST_F(GamePlayHudTest, PedalsHandbrakeArrowsAndHornRaiseTheirEventsAsAFingerWorksThem) {
    Jov::GamePlayPanel& panel = Hud();
    const engine::TweenAnimation* pressTween = nullptr;
    // The gas button may carry several tweens, so the wanted one is picked by its id. It is the
    // one called "GasUp" that must be playing while the finger is down.
    for (auto* tween : panel.gasBtn->gameObject().GetAll<engine::TweenAnimation>())
        if (tween->id == "GasUp") pressTween = tween;
    ASSERT_NE(pressTween, nullptr);

    Press(panel.gasBtn.get());
    EXPECT_EQ(Take(), Events{"GasDown"});
    EXPECT_TRUE(pressTween->tween().IsPlaying());
    Release(panel.gasBtn.get());
    EXPECT_EQ(Take(), Events{"GasUp"});

    // Each control as a finger presses and lifts it.
    struct Row {
        const engine::Component* control;
        Events down, up;
    };
    for (const Row& row : {Row{panel.brakeBtn.get(), {"BrakeDown"}, {"BrakeUp"}},
                           Row{panel.handBrakeBtn.get(), {"HandBrakeDown"}, {"HandBrakeUp"}},
                           Row{panel.leftBtn.get(), {"LeftRightInputDown(0, 1)"}, {"LeftRightInputUp"}},
                           Row{panel.rightBtn.get(), {"LeftRightInputDown(1, 0)"}, {"LeftRightInputUp"}}}) {
        SCOPED_TRACE(row.control->gameObject().name());
        Press(row.control);
        EXPECT_EQ(Take(), row.down);
        Release(row.control);
        EXPECT_EQ(Take(), row.up);
    }
    // The arrows layout's horn is the one shown.
    EXPECT_TRUE(Tap(panel.hornArrowBtn));
    EXPECT_EQ(Take(), Events{"PlayHorn"});

    // Disabled, the HUD hears its controls no more; enabled again, it hears each press once.
    panel.setEnabled(false);
    // Disabling has to remove the HUD's hooks. If they stayed, enabling would add a second set and
    // the one tap below would give PlayHorn twice.
    panel.setEnabled(true);
    EXPECT_TRUE(Tap(panel.hornArrowBtn));
    EXPECT_EQ(Take(), Events{"PlayHorn"});
}

TEST_F(GamePlayHudTest, CruiseGoesOffBeforeTheBrakeTheGearDownAndTheReverseLever) {
    // The gear buttons are hidden with automatic shifting, so manual shifting is set before the
    // HUD is built; otherwise the gear taps below would fail.
    general().GearShifting = M::GearShifting::Manuel;
    Jov::GamePlayPanel& panel = Hud();

    // With cruise control off, the brake must raise its own two events and no cruise event.
    Press(panel.brakeBtn.get());
    Release(panel.brakeBtn.get());
    EXPECT_EQ(Take(), (Events{"BrakeDown", "BrakeUp"}));

    ASSERT_TRUE(Tap(panel.cruiseBtn));
    EXPECT_EQ(Take(), Events{"CruiseEnabled(true, 45)"});
    Press(panel.brakeBtn.get());
    // The order matters here: cruise control is switched off before the brake event goes out, so a
    // listener never hears the brake while cruise control is still on.
    EXPECT_EQ(Take(), (Events{"CruiseEnabled(false, 45)", "BrakeDown"}));
    EXPECT_FALSE(panel.cruiseActive);
    Release(panel.brakeBtn.get());
    Take();

    ASSERT_TRUE(Tap(panel.cruiseBtn));
    ASSERT_TRUE(Tap(panel.gearDownBtn));
    // Nothing was taken between the two taps, so the list holds the cruise start as well as the
    // stop and the gear change.
    EXPECT_EQ(Take(), (Events{"CruiseEnabled(true, 45)", "CruiseEnabled(false, 45)", "GearUpDown(-1)"}));
    ASSERT_TRUE(Tap(panel.gearUpBtn));
    EXPECT_EQ(Take(), Events{"GearUpDown(1)"});

    ASSERT_TRUE(Tap(panel.cruiseBtn));
    Take();
    // The lever's handler is called directly instead of dragging the lever; 0.2 is a value on the
    // side that ends cruise control.
    panel.ChangedGearStatus(0.2f);
    EXPECT_EQ(Take(), Events{"CruiseEnabled(false, 45)"});
    EXPECT_FALSE(panel.cruiseActive);
}

TEST_F(GamePlayHudTest, CruiseTextsFollowTheUnitAndTheTargetNeverGoesBelowZero) {
    struct Row {
        M::SpeedUnit unit;
        const char* unitText;
        const char* first;
        const char* afterUp;
        const char* upEvent;
    };
    // The target starts at 45 km/h. That is just under 28 mph and shows as 27, so the text drops
    // the fraction. One press up adds 2 km/h in the MPH setting, giving 47, about 29.2 mph, shown
    // as 29; in the KM setting it adds 1, giving 46.
    for (const Row& row : {Row{M::SpeedUnit::MPH, "MPH", "27", "29", "CruiseEnabled(true, 47)"},
                           Row{M::SpeedUnit::KM, "KM", "45", "46", "CruiseEnabled(true, 46)"}}) {
        SCOPED_TRACE(row.unitText);
        general().SpeedUnit = row.unit;
        Jov::GamePlayPanel& panel = Hud();
        EXPECT_EQ(panel.cruiseSpeedTypeText->text(), row.unitText);
        EXPECT_EQ(panel.cruiseSpeedText->text(), row.first);
        ASSERT_TRUE(Tap(panel.cruiseUpButton));
        EXPECT_EQ(panel.cruiseSpeedText->text(), row.afterUp);
        // The target is always in km/h.
        EXPECT_EQ(Take(), Events{row.upEvent});
        // Removes the whole canvas before the next row builds its own, so that two HUDs never
        // answer the same events.
        engine::World::Destroy(&panel.gameObject().root());
        Step();
    }

    general().SpeedUnit = M::SpeedUnit::KM;
    Jov::GamePlayPanel& panel = Hud();
    // From 45, the first 44 presses lower the target to 1 and raise an event each. Press 45
    // reaches 0 without one, and the last five change nothing, hence 44 events ending at 1.
    for (int press = 0; press < 50; ++press) ASSERT_TRUE(Tap(panel.cruiseDownButton));
    EXPECT_EQ(panel.defaultCruiseSpeed, 0);
    EXPECT_EQ(panel.cruiseSpeedText->text(), "0");
    const Events down = Take();
    ASSERT_EQ(down.size(), 44u);
    EXPECT_EQ(down.back(), "CruiseEnabled(true, 1)");
    // At 0 the cruise button does not turn cruise control on either.
    ASSERT_TRUE(Tap(panel.cruiseBtn));
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(panel.cruiseActive);
}

TEST_F(GamePlayHudTest, TheAirValueStaysWithinItsRangeWithTheNeedleAtItsEnd) {
    Jov::GamePlayPanel& panel = Hud();
    EXPECT_EQ(panel.AirValueText->text(), "22");
    // Six presses lead from 22 to the top at 28, and the other two must be ignored. Of the 15
    // presses down, 12 reach 16 and three are ignored.
    for (int press = 0; press < 8; ++press) ASSERT_TRUE(Tap(panel.AirUpButton));
    EXPECT_EQ(panel.currentAirValue, 28);
    EXPECT_EQ(panel.AirValueText->text(), "28");
    StepSeconds(1.2);
    // The needle moves 15 degrees for each degree of air, against the value: 28 is 6 above the
    // middle, so -90, and 16 gives 90. DeltaAngle turns a reading such as 270 into -90 before the
    // comparison.
    EXPECT_NEAR(engine::Mathf::DeltaAngle(0, panel.AirAngleTransform->transform().localEulerAngles().z), -90, 0.1);
    for (int press = 0; press < 15; ++press) ASSERT_TRUE(Tap(panel.AirDownButton));
    EXPECT_EQ(panel.currentAirValue, 16);
    StepSeconds(1.2);
    EXPECT_NEAR(engine::Mathf::DeltaAngle(0, panel.AirAngleTransform->transform().localEulerAngles().z), 90, 0.1);
    EXPECT_FLOAT_EQ(Jov::GamePlayPanel::AirNeedleAngle(22), 0);
}

TEST_F(GamePlayHudTest, NitroIsForProPackOwnersAndBoostsWhileHeld) {
    // The first HUD is built while the inventory holds no pro pack, so its nitro button must be
    // hidden.
    Jov::GamePlayPanel& without = Hud();
    EXPECT_FALSE(without.nosButton->gameObject().activeSelf());
    engine::World::Destroy(&without.gameObject().root());
    Step();

    // The pack is added before the second HUD is built, and the first one is gone by then; the
    // button's visibility is checked on the new panel only.
    backend->pfInventory.inventoryProPackList.emplace_back();
    auto* car = platform::vehicle::VehicleTest::Truck<Jov::VehicleController>({}, [](Jov::VehicleController&) {});
    spawner->currentTruckPool->RCC = car;
    Jov::GamePlayPanel& panel = Hud();
    ASSERT_TRUE(panel.nosButton->gameObject().activeSelf());
    Press(panel.nosButton.get());
    // The boost is 2 while the finger is down and goes back to 1, not 0, when it lifts.
    EXPECT_EQ(car->boostInput, 2);
    Release(panel.nosButton.get());
    EXPECT_EQ(car->boostInput, 1);
    // Nitro is written straight to the truck, so none of the recorded events may appear.
    EXPECT_TRUE(Take().empty());
}

TEST_F(GamePlayHudTest, PauseComesFromTheButtonTheBackKeyAndALostFocusWhenAllowed) {
    Jov::GamePlayPanel& panel = Hud();
    // Every pause entry calls the manager and raises the pause menu's event; count the events.
    int raised = 0;
    // Returns the running total since the start of the test, not the pauses since the last call:
    // Take() empties the list while raised keeps adding up.
    const auto pauses = [&] {
        for (const std::string& event : Take()) raised += event == "PauseGame";
        return raised;
    };
    engine::Button* pause = panel.gameObject().FindBelow<engine::Button>();
    // The button is looked up by the name of its object; the first button found above is only a
    // starting value.
    for (engine::Button* button : panel.gameObject().FindAllBelow<engine::Button>())
        if (button->gameObject().name() == "PauseButton") pause = button;
    ASSERT_TRUE(engine::EventSystem::Test::Tap(pause->gameObject()).clicked);
    EXPECT_TRUE(ui->PausePanel->gameObject().activeSelf());
    // Reads the list without taking it, so the same event is still there for pauses() to count.
    EXPECT_EQ(events, Events{"PauseGame"});
    EXPECT_EQ(pauses(), 1);

    // The back key while the pause screen is up does nothing here.
    engine::Input::Test::PressKey(engine::Key::Escape);
    Step();
    engine::Input::Test::ReleaseKey(engine::Key::Escape);
    EXPECT_EQ(pauses(), 1);
    // The test closes the pause screen itself, because the back key pauses only while that screen
    // is down.
    ui->PausePanel->gameObject().SetActive(false);
    engine::Input::Test::PressKey(engine::Key::Escape);
    Step();
    engine::Input::Test::ReleaseKey(engine::Key::Escape);
    EXPECT_EQ(pauses(), 2);

    // A lost focus pauses only once play has started, focus pausing is allowed and the phone is down.
    ui->PausePanel->gameObject().SetActive(false);
    GameObject* phone = GameObject::Create("Phone", &ui->gameObject());
    // The phone counts as up while a child of its parent object is active, so the rows switch this
    // child and leave the parent alone.
    GameObject* phoneScreen = GameObject::Create("PhoneScreen", phone);
    ui->phoneParent = phone;
    struct Row {
        bool allowed, started, phoneUp;
        int pausesAfter;
    };
    int expected = 2;
    // Each of the first three rows breaks one condition and the last meets them all. The row that
    // pauses comes last, so no pause screen has to be closed between rows.
    for (const Row row : {Row{false, true, false, 0}, Row{true, false, false, 0}, Row{true, true, true, 0},
                          Row{true, true, false, 1}}) {
        ui->CanUseApplicationFocus = row.allowed;
        ui->IsGamePlayStarted = row.started;
        phoneScreen->SetActive(row.phoneUp);
        engine::Input::Test::SendFocus(false);
        Step();
        // The focus also comes back before the count is checked, so regaining it must not raise a
        // pause of its own.
        engine::Input::Test::SendFocus(true);
        Step();
        expected += row.pausesAfter;
        EXPECT_EQ(pauses(), expected) << row.allowed << row.started << row.phoneUp;
    }
}

TEST_F(GamePlayHudTest, TheDrawerShowsOneSubPanelAtATimeAndTheRgbLightRaisesItsColours) {
    Jov::GamePlayPanel& panel = Hud();
    EXPECT_FALSE(Tap(panel.seatSettingsButton));  // in the closed drawer
    ASSERT_TRUE(Tap(panel.closeSettingsBottomButton));
    EXPECT_TRUE(panel.secondaryPanel->interactable());

    ASSERT_TRUE(Tap(panel.seatSettingsButton));
    EXPECT_TRUE(panel.thirdyPanel->interactable());
    // Opening one sub-panel from another must close the first: the seat panel is up here and has
    // to give way to the air panel.
    ASSERT_TRUE(Tap(panel.airButton));
    EXPECT_TRUE(panel.airPanel->interactable());
    EXPECT_FALSE(panel.thirdyPanel->interactable());
    EXPECT_EQ(Take(), Events{"AirCondition"});

    // Opening raises the last colour, closing white at alpha 0, which the HUD then holds as the last one.
    panel.lastRgbColor = engine::Color{1, 0, 0, 1};
    ASSERT_TRUE(Tap(panel.rgbLightButton));
    EXPECT_TRUE(panel.rgbCanvas->interactable());
    EXPECT_FALSE(panel.airPanel->interactable());
    // The second tap closes the light panel and the third opens it again. The third colour is
    // white at alpha 0 because closing replaced the red that was held before.
    ASSERT_TRUE(Tap(panel.rgbLightButton));
    ASSERT_TRUE(Tap(panel.rgbLightButton));
    ASSERT_EQ(rgb.size(), 3u);
    EXPECT_EQ(rgb[0], (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(rgb[1], (engine::Color{1, 1, 1, 0}));
    EXPECT_EQ(rgb[2], (engine::Color{1, 1, 1, 0}));

    ASSERT_TRUE(Tap(panel.closeSettingsBottomButton));
    EXPECT_FALSE(panel.secondaryPanel->interactable());
}

TEST_F(GamePlayHudTest, TheRadioNextChannelOnlyWhilePlayingAndTheLayoutFollowsTheSettings) {
    Jov::GamePlayPanel& panel = Hud();
    // The button takes the tap even with the radio off; it is the HUD that raises nothing.
    ASSERT_TRUE(Tap(panel.startNextChannelBtn));
    EXPECT_TRUE(Take().empty());
    ASSERT_TRUE(Tap(panel.startRadioBtn));
    EXPECT_TRUE(panel.inheritRadioPanel->interactable());
    ASSERT_TRUE(Tap(panel.startNextChannelBtn));
    // The first event belongs to the start button. The next-channel button then raises a pause
    // before the song change, and that order is part of the check.
    EXPECT_EQ(Take(), (Events{"PlayPauseRadio(true)", "PlayPauseRadio(false)", "NextSongRadio"}));

    EXPECT_TRUE(panel.arrowsParent->activeSelf());
    EXPECT_FALSE(panel.steeringParent->activeSelf());
    controls().ControlType = M::ControlType::Steering;
    // Changing the setting alone is not announced to the HUD; this event is what makes it read the
    // control type again and swap the layouts.
    UI::SaveSettingsPanel.Call();
    EXPECT_FALSE(panel.arrowsParent->activeSelf());
    EXPECT_TRUE(panel.steeringParent->activeSelf());
    // The steering layout has a horn button of its own, separate from the arrows layout's one used
    // in the other test.
    EXPECT_TRUE(Tap(panel.hornBtn));
    EXPECT_EQ(Take(), Events{"PlayHorn"});
}

TEST_F(GamePlayHudTest, TheEmergencyWarningTheRestartFadeAndTheDriftSwitch) {
    Jov::GamePlayPanel& panel = Hud();
    // The warning shows and hides 5 s later; each event adds a hide of its own, also one inside the 5 s.
    UI::AssistantActivated.Call();
    EXPECT_EQ(panel.emergencyPanel->opacity(), 1);
    EXPECT_FALSE(panel.assistanActivated);
    // The first warning, at 0 s, hides at 5 s; the second, at 4 s, brings a hide at 9 s. The third
    // is raised at 5.1 s, so at 9.1 s it is already gone through the second one's hide, though its
    // own is due only at 10.1 s. The flag is false while the first warning is up and true once it
    // has hidden.
    StepSeconds(4);
    UI::AssistantActivated.Call();
    StepSeconds(1.1);
    EXPECT_EQ(panel.emergencyPanel->opacity(), 0);
    EXPECT_TRUE(panel.assistanActivated);
    UI::AssistantActivated.Call();
    EXPECT_EQ(panel.emergencyPanel->opacity(), 1);
    StepSeconds(4);  // the second event's hide
    EXPECT_EQ(panel.emergencyPanel->opacity(), 0);

    panel.RestartFade();
    EXPECT_TRUE(panel.restartFade->gameObject().activeSelf());
    // The fade is fully dark at 0.6 s, and by 1.3 s it has cleared and its object is switched off,
    // so it can't cover the HUD.
    StepSeconds(0.6);
    EXPECT_EQ(panel.restartFade->opacity(), 1);
    StepSeconds(0.7);
    EXPECT_FALSE(panel.restartFade->gameObject().activeSelf());

    // The label shows the mode in force, the smoke its tint.
    Jov::GameManager::driftMode = false;
    // The mode is static and would carry over from another test, which is why it is set first.
    // Each call flips it, and the label and the smoke colour must follow both ways.
    panel.DriftButton();
    EXPECT_TRUE(Jov::GameManager::driftMode);
    EXPECT_TRUE(panel.driftTextObject->activeSelf());
    EXPECT_FALSE(panel.gripTextObject->activeSelf());
    EXPECT_EQ(panel.smokeParticleMaterial->GetColor("_TintColor"), panel.driftOnColor);
    panel.DriftButton();
    EXPECT_FALSE(Jov::GameManager::driftMode);
    EXPECT_TRUE(panel.gripTextObject->activeSelf());
    EXPECT_EQ(panel.smokeParticleMaterial->GetColor("_TintColor"), panel.driftOffColor);
}

TEST_F(GamePlayHudTest, TheCameraHintsShowForAMomentInTheirOwnCamera) {
    auto* cameras = NewObject("Cameras")->Add<Jov::CameraManager>();
    Jov::GamePlayPanel& panel = Hud();
    cameras->currentCameraPool->jovCameraTypeGame = Jov::JovCameraTypeGame::Inside;
    // The event names no camera, so the type has to be set in the camera pool before the call.
    UI::ChangedCamera.Call();
    // The look-around area takes touches at once and keeps them while it fades in, waits and fades out.
    EXPECT_TRUE(panel.insideJoystick->interactable());
    EXPECT_TRUE(panel.insideJoystick->blocksInput());
    StepSeconds(1.05);
    EXPECT_NEAR(panel.insideJoystick->opacity(), 1, 0.01);
    StepSeconds(2.1);
    EXPECT_NEAR(panel.insideJoystick->opacity(), 0, 0.01);
    // The hint has faded out, but the area must go on taking touches for as long as the cab camera
    // is in use.
    EXPECT_TRUE(panel.insideJoystick->blocksInput());
    EXPECT_EQ(panel.orbitImg->opacity(), 0);

    cameras->currentCameraPool->jovCameraTypeGame = Jov::JovCameraTypeGame::Orbit;
    UI::ChangedCamera.Call();
    // Leaving the cab camera frees the area at once, before any frame is stepped; otherwise it
    // would swallow touches in the other views.
    EXPECT_FALSE(panel.insideJoystick->blocksInput());
    StepSeconds(1.05);
    EXPECT_NEAR(panel.orbitImg->opacity(), 1, 0.01);
    EXPECT_FALSE(panel.orbitImg->interactable());
}

TEST_F(GamePlayHudTest, TheScriptsDrivingVerbsHoldAndTapTheHudsControls) {
    Hud();
    EXPECT_EQ(Perform("gas"), "");
    EXPECT_EQ(Perform("brake"), "");
    EXPECT_EQ(Take(), (Events{"GasDown", "BrakeDown"}));
    // Both pedals stay down through the frames that follow, until their release.
    Step(30);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(Perform("release-gas"), "");
    EXPECT_EQ(Perform("release-brake"), "");
    EXPECT_EQ(Take(), (Events{"GasUp", "BrakeUp"}));

    EXPECT_EQ(Perform("handbrake"), "");
    Step(10);
    EXPECT_EQ(Take(), Events{"HandBrakeDown"});
    // The same verb works as a switch: the first use holds the handbrake and the second lets it
    // go.
    EXPECT_EQ(Perform("handbrake"), "");
    EXPECT_EQ(Take(), Events{"HandBrakeUp"});

    // In the arrows layout the arrow of the angle's side is held; 0 lets go.
    EXPECT_EQ(Perform("steer -90"), "");
    EXPECT_EQ(Perform("steer 30"), "");
    EXPECT_EQ(Perform("steer 0"), "");
    // Only the sign of the angle counts with arrows, so -90 and 30 both give a full 1 on their
    // side. Going from one side to the other lets go of the first arrow before pressing the
    // second.
    EXPECT_EQ(Take(), (Events{"LeftRightInputDown(0, 1)", "LeftRightInputUp", "LeftRightInputDown(1, 0)",
                              "LeftRightInputUp"}));

    EXPECT_EQ(Perform("cruise on"), "");
    // A second "cruise on" must do nothing; a plain tap on the button would have switched cruise
    // control off.
    EXPECT_EQ(Perform("cruise on"), "");
    EXPECT_EQ(Perform("cruise off"), "");
    EXPECT_EQ(Take(), (Events{"CruiseEnabled(true, 45)", "CruiseEnabled(false, 45)"}));

    // With automatic shifting the gear buttons are hidden.
    EXPECT_EQ(Perform("gear-up"), "the gear-up button (manual shifting only) does not take the press");
}

TEST_F(GamePlayHudTest, SteerTurnsTheOnScreenWheelToItsAngleAndHoldsItThere) {
    controls().ControlType = M::ControlType::Steering;
    Jov::GamePlayPanel& panel = Hud();
    auto* wheel = panel.steeringParent->FindBelow<Jov::SteeringWheelController>();
    ASSERT_NE(wheel, nullptr);
    float steer = 0;
    hooks.AddLinked(backend, UI::SteerInput, [&steer](float value) { steer = value; });

    // The steering value is the angle divided by 270 and rounded to two decimals: 90 gives 0.33,
    // -200 gives -0.74 and 270 gives 1. The wheel goes from row to row without being let go, so
    // the second line turns it through 290 degrees.
    for (const auto& [line, angle, value] : {std::tuple{"steer 90", 90.f, 0.33f}, std::tuple{"steer -200", -200.f, -0.74f},
                                             std::tuple{"steer 270", 270.f, 1.f}}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(Perform(line), "");
        EXPECT_NEAR(wheel->steeringWheelAngle, angle, 0.05);
        // The extra frames show that the finger stays on the wheel after the verb has returned,
        // and that the angle doesn't drift meanwhile.
        Step(20);
        EXPECT_TRUE(wheel->isSteeringWheelPressed());
        EXPECT_NEAR(wheel->steeringWheelAngle, angle, 0.05);
        EXPECT_FLOAT_EQ(steer, value);
    }
}

}  // namespace
