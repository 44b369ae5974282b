/*
 * Puts the driving screen together and stores its controls in the HUD panel's fields, or binds
 * them straight to the panel's methods. BuildSteeringLayout comes first: it makes the wheel's
 * layout directly under the canvas, and its result is passed to BuildDrivingHud, which adds that
 * layout's horn. RegisterGamePlayHudAssets must also have run by then, because the smoke material
 * is loaded under the name registered there. Creation order is part of the design, since it
 * decides what lies over what: the camera hints are made first and the restart fade last. Most
 * parts that start hidden are hidden through their panel group, while their objects stay active.
 */
#include "content/scenes/GamePlayHud.h"

#include <memory>
#include <utility>

#include "content/scenes/MenuWidgets.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/rendering/Material.h"
#include "engine/resources/BuiltIn.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "truck/SteeringWheelController.h"
#include "ui/framework/ButtonImageSelector.h"
#include "ui/framework/ButtonObjectSelector.h"
#include "ui/framework/JovButton.h"
#include "ui/gameplay/GamePlayPanel.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vector2;
using menu_widgets::Placed;

// A container over the whole screen: what it holds is placed from the screen's centre, like the rest.
GameObject* Layer(const char* name, GameObject* parent) {
    GameObject* object = GameObject::Create(name, parent);
    auto* rect = object->Add<engine::RectTransform>();
    rect->setAnchorMin({0, 0});
    rect->setAnchorMax({1, 1});
    rect->setSize({0, 0});
    return object;
}

// A picture: it takes the touches that land on it.
GameObject* Picture(const char* name, GameObject* parent, Vector2 offset, Vector2 size) {
    GameObject* object = Placed(name, parent, offset, size);
    object->Add<engine::Image>();
    return object;
}

engine::Text* Label(const char* name, GameObject* parent, Vector2 offset, const char* text = "") {
    auto* label = Placed(name, parent, offset, {160, 40})->Add<engine::Text>();
    label->setText(text);
    return label;
}

engine::PanelGroup* HiddenGroup(const char* name, GameObject* parent) {
    // For panels that stay empty here. Where children are to be added, the callers use
    // HiddenScreen itself and keep the object.
    return menu_widgets::HiddenScreen(name, parent)->Get<engine::PanelGroup>();
}

engine::PanelGroup* Group(GameObject* object, bool shown) {
    auto* group = object->Add<engine::PanelGroup>();
    // The three settings go together: at opacity 0 alone, a group would be invisible and could
    // still catch touches meant for what lies behind it.
    group->setOpacity(shown ? 1.f : 0.f);
    group->setInteractable(shown);
    group->setBlocksInput(shown);
    return group;
}

engine::Button* Press(const char* name, GameObject* parent, Vector2 offset, Vector2 size = {100, 100}) {
    return Picture(name, parent, offset, size)->Add<engine::Button>();
}

// A button whose picture shows its state: one image per state, the first shown.
engine::Button* Toggle(const char* name, GameObject* parent, Vector2 offset, int states = 2) {
    engine::Button* button = Press(name, parent, offset);
    auto* pictures = button->gameObject().Add<Jov::ButtonImageSelector>();
    // The pictures are stored in the order of the states, so a state's number is its index in the
    // list. With the default of two, "Off" is index 0 and active, "On" is index 1 and inactive;
    // further states would also be named "On".
    for (int state = 0; state < states; ++state) {
        GameObject* image = Picture(state == 0 ? "Off" : "On", &button->gameObject(), {0, 0}, {100, 100});
        image->SetActive(state == 0);
        pictures->img.push_back(image->Get<engine::Image>());
    }
    return button;
}

Jov::JovButton* Held(const char* name, GameObject* parent, Vector2 offset, Vector2 size) {
    GameObject* object = Picture(name, parent, offset, size);
    object->Add<engine::Button>();
    return object->Add<Jov::JovButton>();
}

// A pedal's press and release animations, replayed by id.
void PedalTweens(GameObject& pedal, const char* pressId, const char* releaseId) {
    // The press shrinks the pedal to 0.9 of its size and the release brings it back to 1, each in
    // a tenth of a second.
    for (const auto& [id, scale] : {std::pair{pressId, 0.9f}, std::pair{releaseId, 1.f}}) {
        auto* tween = pedal.Add<engine::TweenAnimation>();
        tween->kind = engine::TweenAnimation::Kind::Scale;
        tween->endValue = engine::Vector3{scale, scale, 1};
        tween->duration = 0.1f;
        tween->id = id;
        // Both animations sit on the same object, so neither may start by itself; each waits to be
        // played by its id.
        tween->autoPlay = false;
    }
}

}  // namespace

void RegisterGamePlayHudAssets() {
    // This stores a way to make the material under its name; BuildDrivingHud later asks for it by
    // that same name.
    engine::BuiltIn::Register<engine::Material>(kTyreSmokeMaterial,
                                                [] { return std::make_unique<engine::Material>("TyreSmoke"); });
}

GameObject* BuildSteeringLayout(GameObject& canvas) {
    GameObject* steeringParent = Layer("SteeringParent", &canvas);
    // The layout starts inactive as a whole, so whatever is added below it later, such as its
    // horn, stays out of sight until the layout is switched on.
    steeringParent->SetActive(false);
    GameObject* wheel = GameObject::Create("SteeringWheel", steeringParent);
    auto* wheelRect = wheel->Add<engine::RectTransform>();
    // Unlike the other controls, the wheel is anchored to the lower left corner, not the centre,
    // so it keeps its 260 units from both edges on screens of other widths.
    wheelRect->setAnchorMin({0, 0});
    wheelRect->setAnchorMax({0, 0});
    wheelRect->setAnchorOffset({260, 260});
    wheelRect->setSize({320, 320});
    wheel->Add<engine::Image>();
    wheel->Add<engine::PanelGroup>();
    wheel->Add<engine::EventTrigger>();
    wheel->Add<Jov::SteeringWheelController>();
    return steeringParent;
}

void BuildDrivingHud(Jov::GamePlayPanel& hud, GameObject& screen, GameObject& steeringParent) {
    GameObject* root = &screen;

    // The hints of the inside and orbit cameras lie under every control and take no touch of their own.
    hud.insideJoystick = HiddenGroup("InsideJoystick", root);
    // Made with Placed and not Picture, so the hint gets no image that would take touches.
    hud.orbitImg = Group(Placed("OrbitHint", root, {0, 120}, {300, 80}), false);

    // Offsets count from the centre of a 1920 by 1080 layout, whose edges lie at 960 and 540. This
    // pedal, 160 wide and 240 high, reaches from 760 to 920 across and from -500 to -260 in
    // height, and so stays inside.
    hud.gasBtn = Held("GasButton", root, {840, -380}, {160, 240});
    // The ids go by argument order, not by their wording: here "GasUp" is the press and "GasDown"
    // the release, the reverse of the brake's pair. Code that plays them has to use the ids as
    // they stand.
    PedalTweens(hud.gasBtn->gameObject(), "GasUp", "GasDown");
    hud.brakeBtn = Held("BrakeButton", root, {640, -400}, {180, 200});
    PedalTweens(hud.brakeBtn->gameObject(), "BrakeDown", "BrakeUp");
    hud.handBrakeBtn = Held("HandBrakeButton", root, {460, -420}, {120, 120});
    hud.nosButton = Held("NitroButton", root, {840, -180}, {120, 120});
    // The bar belongs to the nitro button and moves with it. The button reaches 60 units down from
    // its centre and the bar covers 60 to 80, so it lies right below.
    GameObject* fill = Placed("NitroFill", &hud.nosButton->gameObject(), {0, -70}, {120, 20});
    hud.nosFillImage = fill->Add<engine::Image>();

    // The three control layouts, each with its own horn; the HUD shows the one of the player's settings.
    GameObject* arrows = Layer("ArrowsParent", root);
    hud.arrowsParent = arrows;
    hud.leftBtn = Held("LeftButton", arrows, {-820, -400}, {160, 160});
    hud.rightBtn = Held("RightButton", arrows, {-620, -400}, {160, 160});
    hud.hornArrowBtn = Press("HornArrowButton", arrows, {-720, -220});
    hud.steeringParent = &steeringParent;
    // The horn goes into the steering layout that the caller passed in, so it comes and goes with
    // the wheel.
    hud.hornBtn = Press("HornButton", &steeringParent, {-400, -440});
    GameObject* tilt = Layer("TiltParent", root);
    hud.tiltParent = tilt;
    hud.hornTiltBtn = Press("HornTiltButton", tilt, {-720, -400});

    // Manual gears, shown only with manual shifting.
    GameObject* gears = menu_widgets::HiddenScreen("ManualGear", root);
    hud.ManualGear = gears->Get<engine::PanelGroup>();
    hud.gearUpBtn = Press("GearUpButton", gears, {140, -300});
    hud.gearDownBtn = Press("GearDownButton", gears, {140, -420});
    hud.manualGearText = Label("ManualGearText", gears, {240, -360}, "1");
    // The lever hangs on the screen itself and not in the manual gear group, so hiding that group
    // leaves it in view.
    auto* lever = Placed("GearLever", root, {300, -150}, {60, 200})->Add<engine::Slider>();
    // The value is set before the listener is added, so this first setting cannot call
    // ChangedGearStatus while the HUD is half built.
    lever->setValue(1);
    lever->changed.AddPersistentListener({&hud, &Jov::GamePlayPanel::ChangedGearStatus});

    hud.cruiseDownButton = Press("CruiseDownButton", root, {-220, -300});
    hud.cruiseBtn = Toggle("CruiseButton", root, {-100, -300});
    hud.cruiseUpButton = Press("CruiseUpButton", root, {20, -300});
    hud.cruiseSpeedText = Label("CruiseSpeedText", root, {-100, -220});
    hud.cruiseSpeedTypeText = Label("CruiseSpeedTypeText", root, {-100, -180});

    // The settings drawer, closed, with the seat, air-condition and RGB-light sub-panels in one place above.
    engine::Button* drawerButton = Toggle("SettingsButton", root, {-860, 300});
    // Two fields share one button: a listener added or a picture changed through either shows on
    // both.
    hud.closeSettingsBottomButton = drawerButton;
    hud.repairPanelBtn = drawerButton;
    GameObject* drawer = menu_widgets::HiddenScreen("SettingsDrawer", root);
    hud.secondaryPanel = drawer->Get<engine::PanelGroup>();
    hud.seatSettingsButton = Toggle("SeatSettingsButton", drawer, {-780, 300});
    hud.airButton = Toggle("AirButton", drawer, {-660, 300});
    hud.rgbLightButton = Toggle("RgbLightButton", drawer, {-540, 300});
    hud.assistanceButton = Toggle("AssistanceButton", drawer, {-420, 300});
    hud.assistanceButton->onClick.AddPersistentListener({&hud, &Jov::GamePlayPanel::ChangedAntiCollisionStatus});
    // No field keeps this button, so its listener has to be bound here, where the pointer is still
    // at hand. The same goes for the other buttons that are pressed into place and bound in one
    // statement.
    Press("TowServiceButton", drawer, {-300, 300})
        ->onClick.AddPersistentListener({&hud, &Jov::GamePlayPanel::ChangedTowerServiceStatus});
    GameObject* seat = menu_widgets::HiddenScreen("SeatPanel", root);
    hud.thirdyPanel = seat->Get<engine::PanelGroup>();
    Press("SeatCloseButton", seat, {-320, 150})
        ->onClick.AddPersistentListener({&hud, &Jov::GamePlayPanel::SettingsSeatBottomPanel});
    hud.airPanel = HiddenGroup("AirConditionPanel", root);
    hud.rgbCanvas = HiddenGroup("RgbLightPanel", root);

    // The radio, open, with its off face shown and the channel texts in place of the volume slider.
    hud.radioOpenCloseButton = Press("RadioButton", root, {0, 440});
    GameObject* radio = Layer("RadioPanel", root);
    hud.radioPanel = Group(radio, true);
    hud.startRadioBtn = Toggle("RadioPlayButton", radio, {-180, 330});
    hud.startNextChannelBtn = Press("RadioNextButton", radio, {-80, 330});
    engine::Button* volume = Press("RadioVolumeButton", radio, {20, 330});
    hud.radioVolumeButton = volume;
    auto* volumePictures = volume->gameObject().Add<Jov::ButtonObjectSelector>();
    // The two volume pictures lie on the same spot, so one of them has to be inactive; the muted
    // one starts that way.
    hud.radioVolumePassive = Placed("VolumeOn", &volume->gameObject(), {0, 0}, {60, 60})->Add<engine::Image>();
    hud.radioVolumeMute = Placed("VolumeMuted", &volume->gameObject(), {0, 0}, {60, 60})->Add<engine::Image>();
    hud.radioVolumeMute->gameObject().SetActive(false);
    volumePictures->passive = &hud.radioVolumePassive->gameObject();
    GameObject* info = Layer("RadioInfoPanel", radio);
    hud.radioInfoPanel = Group(info, true);
    hud.radioChannel = Label("RadioChannel", info, {150, 350});
    hud.radioSong = Label("RadioSong", info, {150, 310});
    // The slider takes the place of the channel texts: it sits at height 330, between the labels
    // at 350 and 310. One of the two panels must therefore be hidden while the other is shown.
    GameObject* sliderPanel = menu_widgets::HiddenScreen("RadioVolumeSliderPanel", radio);
    hud.radioVolumeSliderPanel = sliderPanel->Get<engine::PanelGroup>();
    hud.radioVolumeSlider = Placed("RadioVolumeSlider", sliderPanel, {150, 330}, {180, 40})->Add<engine::Slider>();
    hud.radioVolumeSlider->setValue(1);
    // The two faces start as opposites, off shown and on hidden. A change of one needs the
    // matching change of the other.
    hud.inheritDeActiveRadioPanel = Group(Layer("RadioOffFace", radio), true);
    hud.inheritRadioPanel = HiddenGroup("RadioOnFace", radio);

    // Air suspension: the pressure and its needle.
    hud.AirUpButton = Press("AirUpButton", root, {460, 200}, {80, 80});
    hud.AirDownButton = Press("AirDownButton", root, {460, 100}, {80, 80});
    hud.AirValueText = Label("AirValueText", root, {340, 150});
    GameObject* needle = Placed("AirNeedle", root, {340, 220}, {10, 60});
    hud.AirAngleTransform = needle->Get<engine::RectTransform>();
    // The angle is worked out from the panel's own starting value by the panel's own function, so
    // needle and value agree from the first frame, even if that default is changed.
    needle->transform().setLocalEulerAngles(engine::Vector3{0, 0, Jov::GamePlayPanel::AirNeedleAngle(hud.currentAirValue)});

    // The drift switch shows the mode in force: grip at first.
    engine::Button* drift = Press("DriftButton", root, {860, 170});
    drift->onClick.AddPersistentListener({&hud, &Jov::GamePlayPanel::DriftButton});
    // Both words stand in the middle of the same button, so exactly one may be active at a time.
    hud.gripTextObject = &Label("GripText", &drift->gameObject(), {0, 0}, "GRIP")->gameObject();
    hud.driftTextObject = &Label("DriftText", &drift->gameObject(), {0, 0}, "DRIFT")->gameObject();
    hud.driftTextObject->SetActive(false);
    // Loaded by name, so this relies on RegisterGamePlayHudAssets having run.
    hud.smokeParticleMaterial = engine::BuiltIn::Load<engine::Material>(kTyreSmokeMaterial);
    // The off colour is white at half opacity; the on colour is a dark grey at 0.8, thus both
    // darker and denser.
    hud.driftOffColor = engine::Color{1, 1, 1, 0.5f};
    hud.driftOnColor = engine::Color{0.3f, 0.3f, 0.3f, 0.8f};

    Press("PauseButton", root, {-860, 440})->onClick.AddPersistentListener({&hud, &Jov::GamePlayPanel::PauseButton});
    Press("ResetButton", root, {-740, 440})->onClick.AddPersistentListener({&hud, &Jov::GamePlayPanel::ResetButton});

    hud.emergencyPanel = Group(Placed("EmergencyPanel", root, {0, 150}, {400, 80}), false);

    // Over everything while it plays; it passes touches through.
    GameObject* fade = Picture("RestartFade", root, {0, 0}, {1920, 1080});
    // The picture spans the whole screen and would take every touch on it; the group, which does
    // not block input, is what lets them through. The fade is hidden by its opacity and by its
    // inactive object, so showing it takes both: activating the object and raising the opacity.
    hud.restartFade = Group(fade, false);
    fade->SetActive(false);
}

}  // namespace content
