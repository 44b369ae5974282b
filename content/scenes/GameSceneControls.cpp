/*
 * Builds the game scene's touch controls: the pause menu, the cab dashboard and the on-screen
 * sticks. Each builder creates named objects under a given parent, puts the widgets on them and
 * stores pointers to them in the fields of the panel scripts, which are left to act on them. Order
 * matters between builders: the dashboard copies the hand brake button from the driving screen,
 * and the sticks hang on groups that must already be set. UseDriverPanels sets the on-foot group,
 * so BuildJoysticks has to run after it to get the walking sticks.
 */
#include "content/scenes/GameSceneControls.h"

#include <string>
#include <type_traits>
#include <utility>

#include "content/scenes/MenuWidgets.h"
#include "core/constants/GameConst.h"
#include "core/events/groups/UIGamePlay.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "ui/framework/ButtonImageSelector.h"
#include "ui/framework/JovButton.h"
#include "ui/gameplay/DashboardFullPanel.h"
#include "ui/gameplay/DashboardMiniPanel.h"
#include "ui/gameplay/GamePlayPanel.h"
#include "ui/gameplay/JoystickScript.h"
#include "ui/gameplay/PauseControlPanel.h"
#include "ui/gameplay/PausePanel.h"
#include "ui/gameplay/PauseQuitPopUp.h"
#include "ui/gameplay/PauseSettingsPanel.h"
#include "ui/gameplay/UIManagerGamePlay.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vector2;
using menu_widgets::HiddenScreen;
using menu_widgets::PageButton;
using menu_widgets::Part;
using menu_widgets::Placed;

// The label gets a fixed 220 by 50 box and no words, so the text it shows must come from the panel
// that receives the pointer.
engine::Text* Label(const char* name, GameObject* parent, Vector2 at) {
    return Placed(name, parent, at, {220, 50})->Add<engine::Text>();
}

// Callers dereference the result at once to build the page's content, so this relies on the hidden
// screen carrying a PanelGroup.
engine::PanelGroup* Page(const char* name, GameObject* parent) { return HiddenScreen(name, parent)->Get<engine::PanelGroup>(); }

// The range goes in before the value, so that the value meets its final limits: the tilt slider's
// start of 4 fits its own 0.5 to 8 but might not fit the range of a new slider.
engine::Slider* Slider(const char* name, GameObject* page, float y, float min, float max, float value) {
    GameObject* object = Placed(name, page, {0, y}, {470, 40});
    object->Add<engine::Image>();
    auto* slider = object->Add<engine::Slider>();
    slider->setMinValue(min);
    slider->setMaxValue(max);
    slider->SetWithoutNotify(value);
    return slider;
}

// The toggle is a child of the page, not of the group's object; only setGroup ties it to its
// rivals. No choice is switched on here.
engine::Toggle* Choice(const char* name, GameObject* page, Vector2 at, engine::ToggleGroup* group) {
    GameObject* object = Placed(name, page, at, {220, 90});
    object->Add<engine::Image>();
    auto* toggle = object->Add<engine::Toggle>();
    toggle->setGroup(group);
    return toggle;
}

// A button that shows its state with `states` pictures, the first shown.
template <class Control = engine::Button>
Control* PictureButton(const char* name, GameObject* parent, Vector2 at, int states = 2) {
    // The pictures are children of the button and are pushed in state order, so a picture's index
    // in `img` is its state number. With three states the children are State0, State1 and State2,
    // and only State0 starts active.
    engine::Button* button = PageButton(name, parent, at, {90, 80});
    auto* pictures = button->gameObject().Add<Jov::ButtonImageSelector>();
    for (int state = 0; state < states; ++state) {
        GameObject* image = Placed(("State" + std::to_string(state)).c_str(), &button->gameObject(), {0, 0}, {90, 80});
        pictures->img.push_back(image->Add<engine::Image>());
        image->SetActive(state == 0);
    }
    // For a plain button the PageButton result is already the answer, and the other branch is not
    // compiled, so no second Button is added. For another control type, that control joins the
    // Button on the same object and is returned in its place.
    if constexpr (std::is_same_v<Control, engine::Button>)
        return button;
    else
        return button->gameObject().Add<Control>();
}

// Gives an already built button the same picture order as PictureButton: index 0 is Closed and
// index 1 is Open. Swapping the two names would swap what each state shows.
void AddPictures(engine::Button& button) {
    auto* pictures = button.gameObject().Add<Jov::ButtonImageSelector>();
    for (const char* name : {"Closed", "Open"}) {
        GameObject* image = Placed(name, &button.gameObject(), {0, 0}, {120, 120});
        pictures->img.push_back(image->Add<engine::Image>());
        // Only "Closed" begins with C, so it alone starts active.
        image->SetActive(name[0] == 'C');
    }
}

// The badges share one spot and all start inactive, so one can be switched on without moving
// anything. Index 0 is named LevelBadge1. Each level text is a child of its badge and therefore
// shows and hides with it, which is why there is one text per badge rather than one for the page.
void BuildBasePage(Jov::PausePanel& pause, GameObject* page) {
    for (int badge = 0; badge < Jov::PausePanel::kBadgeCount; ++badge) {
        const std::string name = "LevelBadge" + std::to_string(badge + 1);
        GameObject* object = Placed(name.c_str(), page, {-600, 300}, {160, 160});
        pause.levelBadges[static_cast<std::size_t>(badge)] = object->Add<engine::Image>();
        pause.profileLevelText[static_cast<std::size_t>(badge)] = Label("LevelText", object, {0, 0});
        object->SetActive(false);
    }
    pause.resumeButton = PageButton("ResumeButton", page, {0, 250}, {300, 110});
    pause.generalButton = PageButton("GeneralButton", page, {-330, 80}, {300, 110});
    pause.settingsButton = PageButton("SettingsButton", page, {0, 80}, {300, 110});
    pause.mainMenuButton = PageButton("MainMenuButton", page, {330, 80}, {300, 110});
    pause.moreGamesButton = PageButton("MoreGamesButton", page, {-165, -90}, {300, 110});
    pause.moreGamesLink = Jov::GameConst::JOV_PLAY_STORE_LINK;
    // The leave button asks first; the main-menu button leaves at once.
    PageButton("QuitButton", page, {165, -90}, {300, 110})->onClick.AddPersistentListener([] {
        Jov::Events::UIGamePlay::ShowPausePanelQuitPopUp.Call(true);
    });
}

// Each setting has its own ToggleGroup, so choosing a speed unit cannot clear the steering or gear
// choice. A new toggle must be given the group of its own row.
void BuildGeneralPage(GameObject* page) {
    auto* panel = page->Add<Jov::PauseControlPanel>();
    auto* control = Part<engine::ToggleGroup>(page, "ControlTypeGroup");
    panel->steeringTog = Choice("SteeringToggle", page, {-300, 250}, control);
    panel->tiltTog = Choice("TiltToggle", page, {0, 250}, control);
    panel->arrowsTog = Choice("ArrowsToggle", page, {300, 250}, control);
    auto* unit = Part<engine::ToggleGroup>(page, "SpeedUnitGroup");
    panel->mphToggle = Choice("MPHToggle", page, {-150, 120}, unit);
    panel->kmToggle = Choice("KMToggle", page, {150, 120}, unit);
    auto* shifting = Part<engine::ToggleGroup>(page, "GearShiftingGroup");
    panel->autoShiftingToggle = Choice("AutoShiftingToggle", page, {-150, -10}, shifting);
    panel->manuelShiftingToggle = Choice("ManuelShiftingToggle", page, {150, -10}, shifting);
    panel->drivenDistanceText = Label("DrivenDistanceText", page, {-150, -150});
    panel->timeTakenText = Label("TimeTakenText", page, {150, -150});
}

// The rows are 80 apart, from 320 down to -240, and each slider is 40 high, which leaves a gap of
// 40. Only the two volumes reach 0; the other settings have a minimum above it, so a size,
// distance or sensitivity cannot be dragged to nothing.
void BuildSettingsPage(GameObject* page) {
    auto* panel = page->Add<Jov::PauseSettingsPanel>();
    panel->buttonSizeSlider = Slider("ButtonSizeSlider", page, 320, 0.5f, 1, 1);
    panel->viewDistanceSlider = Slider("ViewDistanceSlider", page, 240, 0.1f, 1, 1);
    panel->radioVolumeSlider = Slider("RadioVolumeSlider", page, 160, 0, 1, 1);
    panel->sFXVolumeSlider = Slider("SFXVolumeSlider", page, 80, 0, 1, 1);
    panel->arrowSensitivitySlider = Slider("ArrowSensitivitySlider", page, 0, 0.1f, 2, 1);
    panel->steeringWheelSensitivitySlider = Slider("SteeringWheelSensitivitySlider", page, -80, 0.1f, 2, 1);
    panel->tiltSensitivitySlider = Slider("TiltSensitivitySlider", page, -160, 0.5f, 8, 4);
    panel->cameraSensitivitySlider = Slider("CameraSensitivitySlider", page, -240, 0.1f, 2, 1);
}

void BuildQuitPopUp(GameObject* popup) {
    auto* quit = popup->Add<Jov::PauseQuitPopUp>();
    quit->acceptButton = PageButton("AcceptButton", popup, {-160, -60}, {260, 100});
    quit->cancelButton = PageButton("CancelButton", popup, {160, -60}, {260, 100});
    quit->closeButton = PageButton("CloseButton", popup, {420, 160}, {90, 90});
}

}  // namespace

// Each page is its own hidden group under the menu, so pages can be shown one at a time. The back
// button has a separate group as well, so one button can serve both the general and the settings
// page.
engine::PanelGroup* BuildPauseMenu(GameObject* canvas) {
    GameObject* screen = HiddenScreen("PausePanel", canvas);
    auto* pause = screen->Add<Jov::PausePanel>();
    pause->canvasGroup = screen->Get<engine::PanelGroup>();
    pause->basePanel = Page("BasePanel", screen);
    BuildBasePage(*pause, &pause->basePanel->gameObject());
    pause->generalPanel = Page("GeneralPanel", screen);
    BuildGeneralPage(&pause->generalPanel->gameObject());
    pause->settingsPanel = Page("SettingsPanel", screen);
    BuildSettingsPage(&pause->settingsPanel->gameObject());
    pause->backPanel = Page("BackPanel", screen);
    pause->backButton = PageButton("BackButton", &pause->backPanel->gameObject(), {-800, 440}, {200, 100});
    // The confirmation lies over the pages.
    pause->closePopUpPanel = Page("ClosePopUpPanel", screen);
    BuildQuitPopUp(&pause->closePopUpPanel->gameObject());
    // The object itself is switched off last, on top of its hidden group, so whoever opens the
    // menu has to activate the object as well as show the group.
    screen->SetActive(false);
    return pause->canvasGroup.get();
}

// `hud.handBrakeBtn` is copied as it is now, so it must be set before this call. The row's buttons
// are 90 wide and 100 apart, from -620 to 280, which leaves 10 between neighbours; a new button
// needs a free step in that row.
void BuildDashboard(Jov::GamePlayPanel& hud, GameObject& windows) {
    GameObject* root = GameObject::Create("DashboardFullPanel", &hud.gameObject());
    auto* rect = root->Add<engine::RectTransform>();
    // The anchors lie on the parent's opposite corners, so a size of zero adds nothing to the
    // parent's own and the dashboard covers the whole driving screen.
    rect->setAnchorMin({0, 0});
    rect->setAnchorMax({1, 1});
    rect->setSize({0, 0});
    auto* dashboard = root->Add<Jov::DashboardFullPanel>();
    dashboard->canvasGroup = root->Add<engine::PanelGroup>();
    dashboard->gamePlayPanel = &hud;
    dashboard->leftSignalButton = PictureButton("LeftSignalButton", root, {-620, 30});
    dashboard->signalsButton = PictureButton("HazardButton", root, {-520, 30});
    dashboard->rightSignalButton = PictureButton("RightSignalButton", root, {-420, 30});
    // Off, dipped, main beam.
    dashboard->lightButton = PictureButton("LightButton", root, {-320, 30}, 3);
    // The wiper is a JovButton and has three pictures of its own besides the two state pictures.
    // They are stacked on one spot, and of these three only the splash starts inactive.
    Jov::JovButton* wiper = PictureButton<Jov::JovButton>("WiperButton", root, {-220, 30});
    dashboard->wiperButton = wiper;
    dashboard->wiperPassive = Placed("WiperPassive", &wiper->gameObject(), {0, 0}, {90, 80})->Add<engine::Image>();
    dashboard->wiperActive = Placed("WiperActive", &wiper->gameObject(), {0, 0}, {90, 80})->Add<engine::Image>();
    dashboard->wiperActiveWaterSplash = Placed("WiperSplash", &wiper->gameObject(), {0, 0}, {90, 80})->Add<engine::Image>();
    dashboard->wiperActiveWaterSplash->gameObject().SetActive(false);
    dashboard->radioButton = PictureButton("DashboardRadioButton", root, {-120, 30});
    dashboard->settingsButton = PictureButton("DashboardSettingsButton", root, {-20, 30});
    dashboard->getOutBtn = PageButton("GetOutButton", root, {80, 30}, {90, 80});
    // The engine buttons are bound straight to the dashboard's methods and kept in no field. The
    // listeners hold a plain pointer to the dashboard, which sits on the parent object of both
    // buttons.
    PageButton("EngineStartButton", root, {180, 30}, {90, 80})
        ->onClick.AddPersistentListener({dashboard, &Jov::DashboardFullPanel::StartEngine});
    PageButton("EngineStopButton", root, {280, 30}, {90, 80})
        ->onClick.AddPersistentListener({dashboard, &Jov::DashboardFullPanel::StopEngine});
    dashboard->kmText = Label("KmText", root, {-300, -60});
    dashboard->handBrakeButton = hud.handBrakeBtn;
    // Each name is paired with a pointer to the field it fills, so one body serves both sides. The
    // buttons stay where they are in the cab's window tree. If a window or its Button is absent,
    // that field is left untouched and the loop goes on.
    for (const auto& [name, field] : {std::pair{"LeftWindowButton", &Jov::DashboardFullPanel::leftWindowButton},
                                      std::pair{"RightWindowButton", &Jov::DashboardFullPanel::rightWindowButton}})
        if (GameObject* window = windows.ChildNamed(name))
            if (auto* button = window->Get<engine::Button>()) {
                AddPictures(*button);
                dashboard->*field = button;
            }

    // The mini dashboard is a sibling of the full one with a group of its own, so hiding either
    // group leaves the other as it was.
    GameObject* mini = GameObject::Create("DashboardMiniPanel", &hud.gameObject());
    mini->Add<engine::RectTransform>();
    auto* companion = mini->Add<Jov::DashboardMiniPanel>();
    companion->canvasGroup = mini->Add<engine::PanelGroup>();
    companion->statusGroup = Part<engine::PanelGroup>(mini, "StatusGroup");
    companion->hungerRateText = Label("HungerRateText", mini, {0, 0});
    companion->sleepRateText = Label("SleepRateText", mini, {0, 0});
    companion->toiletRateText = Label("ToiletRateText", mini, {0, 0});
}

namespace {

// The handle is a child of the background and a third of its size, so a stick of 240 gets a handle
// of 80. The script is added last, when both children exist, and receives only its kind here.
Jov::JoystickScript* Stick(const char* name, GameObject* parent, Vector2 at, float size,
                           Jov::JoystickScript::TypeFor kind) {
    GameObject* object = Placed(name, parent, at, {size, size});
    object->Add<engine::Image>();
    GameObject* base = Placed("Background", object, {0, 0}, {size, size});
    base->Add<engine::Image>();
    Placed("Handle", base, {0, 0}, {size / 3, size / 3})->Add<engine::Image>();
    auto* stick = object->Add<Jov::JoystickScript>();
    stick->currentType = kind;
    return stick;
}

}  // namespace

// A group that is not set means its stick is skipped without an error. A missing stick therefore
// points first to the order of the calls that fill `hud` and `ui`.
void BuildJoysticks(Jov::UIManagerGamePlay& ui, Jov::GamePlayPanel& hud) {
    using Kind = Jov::JoystickScript::TypeFor;
    if (hud.insideJoystick) Stick("InteriorJoystick", &hud.insideJoystick->gameObject(), {-350, -130}, 200, Kind::interiorCamera);
    if (hud.rMirrorPanel) Stick("RightMirrorJoystick", &hud.rMirrorPanel->gameObject(), {0, 0}, 160, Kind::rMirrorRotate);
    if (ui.CharacterMovePanel) {
        GameObject* onFoot = &ui.CharacterMovePanel->gameObject();
        // Only the walking stick is switched to Dynamic; the other sticks keep the script's
        // default mode.
        Stick("MoveJoystick", onFoot, {-700, -300}, 240, Kind::charMove)->joystickMode =
            Jov::JoystickScript::JoystickModeEnum::Dynamic;
        // Left of the jump and get-in buttons down the right edge, so a finger reaches both.
        Stick("RotateJoystick", onFoot, {400, -300}, 240, Kind::charRotate);
    }
}

}  // namespace content
