/*
 * Builds the gameplay UI manager's score pop-up, banners, property offer, driving buttons and
 * phone, and stores what the manager needs later in its public fields. Clicks go the other way:
 * the buttons made here call the manager's own methods. Most groups are filled first and then
 * switched off, so the manager can show one by activating a single object. A separate function
 * registers templates for the objects that the phone can place, each as an empty object with the
 * right name.
 */
#include "content/scenes/GameSceneScoresFreeRoam.h"

#include <string>
#include <utility>

#include "content/scenes/MenuWidgets.h"
#include "engine/GameObject.h"
#include "engine/resources/BuiltIn.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/gameplay/UIManagerGamePlay.h"

namespace content {

namespace {

using engine::GameObject;
using menu_widgets::Placed;
using Ui = Jov::UIManagerGamePlay;

engine::Text* Label(const char* name, GameObject* parent, engine::Vector2 offset) {
    return Placed(name, parent, offset, {300, 60})->Add<engine::Text>();
}

// The click is bound to this manager and the given method, which must take no arguments. Callers
// that never change the button afterwards ignore the returned pointer.
engine::Button* PressButton(const char* name, GameObject* parent, engine::Vector2 offset, void (Ui::*operation)(),
                            Ui& ui) {
    engine::Button* button = menu_widgets::PageButton(name, parent, offset, {100, 100});
    button->onClick.AddPersistentListener({&ui, operation});
    return button;
}

// A banner that fades through its group and never takes a touch.
engine::PanelGroup* Banner(const char* name, GameObject* parent, engine::Vector2 offset) {
    GameObject* object = Placed(name, parent, offset, {400, 80});
    auto* group = object->Add<engine::PanelGroup>();
    group->setOpacity(0);
    group->setInteractable(false);
    group->setBlocksInput(false);
    // Inactive as well as transparent: once switched on, the banner still starts at opacity 0 and
    // can fade in without a flash.
    object->SetActive(false);
    return group;
}

// Pop-ups go on the driving screen and hide with it, while the banners go straight on the canvas
// and do not depend on it.
void BuildScores(Ui& ui, GameObject* canvas, GameObject* hud) {
    GameObject* popup = Placed("ScorePopupParent", hud, {0, 300}, {400, 120});
    // An inner object only for scaling: both labels are its children and grow together, while the
    // outer one keeps the position and is switched on and off.
    GameObject* scale = Placed("ScorePopupParentScale", popup, {0, 0}, {400, 120});
    ui.scorePopupParentScale = &scale->transform();
    ui.scoreTypeLabel = Label("ScoreTypeLabel", scale, {0, 30});
    ui.scoreLabel = Label("ScoreLabel", scale, {0, -30});
    popup->SetActive(false);
    ui.scorePopupParent = popup;

    ui.bestJumpParent = Banner("BestJumpParent", canvas, {0, 220});
    Label("BestJumpText", &ui.bestJumpParent->gameObject(), {0, 0})->setText("NEW BEST JUMP!");
    // Shares its place with the jump banner, so the two cover each other if shown at the same
    // time.
    ui.bestDriftParent = Banner("BestDriftParent", canvas, {0, 220});
    Label("BestDriftText", &ui.bestDriftParent->gameObject(), {0, 0})->setText("NEW BEST DRIFT!");
    ui.cashPlusParent = Banner("CashPlusParent", canvas, {-600, 200});
    // Kept in the manager because the amount changes; the other banners have fixed words, so their
    // labels are not stored.
    ui.cashPlusText = Label("CashPlusText", &ui.cashPlusParent->gameObject(), {0, 0});
    ui.diamondCollectedParent = Banner("DiamondCollectedParent", canvas, {-600, 120});
    Label("DiamondCollectedText", &ui.diamondCollectedParent->gameObject(), {0, 0})->setText("+1");
}

void BuildPropertyOffer(Ui& ui, GameObject* hud) {
    GameObject* panel = Placed("PropertyBuyPanel", hud, {0, -100}, {500, 300});
    ui.propertyText = Label("PropertyText", panel, {0, 80});
    ui.propertyImage = Placed("PropertyImage", panel, {0, 0}, {200, 100})->Add<engine::Image>();
    ui.propertyBuyButton = PressButton("PropertyBuyButton", panel, {0, -80}, &Ui::PropertyBuyButton, ui);
    panel->SetActive(false);
    ui.propertyBuyPanel = panel;
}

// The left column of the driving screen, under the pause and reset buttons.
void BuildDrivingExtras(Ui& ui, GameObject* hud) {
    // The column's buttons are 100 high and 120 apart, at 200, 80, -40 and -160 with the phone at
    // the foot, which leaves gaps of 20.
    engine::Button* esp = PressButton("ESPButton", hud, {-860, 200}, &Ui::ESPButton, ui);
    // The on and off texts share one place, and the manager holds their objects, not the text
    // components, so it can swap them by activation. ESP starts shown as on.
    ui.espOnText = &Label("ESPOnText", &esp->gameObject(), {0, -60})->gameObject();
    ui.espOnText->Get<engine::Text>()->setText("ESP ON");
    ui.espOffText = &Label("ESPOffText", &esp->gameObject(), {0, -60})->gameObject();
    ui.espOffText->Get<engine::Text>()->setText("ESP OFF");
    ui.espOffText->SetActive(false);

    PressButton("TimeScaleButton", hud, {-860, 80}, &Ui::TimeScaleButton, ui);
    GameObject* sliderParent = Placed("TimeScaleSliderParent", hud, {-640, 80}, {300, 60});
    auto* slider = Placed("TimeScaleSlider", sliderParent, {0, 0}, {240, 40})->Add<engine::Slider>();
    slider->setMinValue(0.1f);
    slider->setMaxValue(1);
    // Starts at the top of the range, normal speed, without raising the change event; the "1x"
    // label below has to match this value.
    slider->SetWithoutNotify(1);
    const engine::Ref<Ui> manager(&ui);
    slider->changed.AddPersistentListener([manager](float) {
        // The slider's number is dropped because the method takes none. Testing the reference
        // first makes a move of the slider do nothing when there is no manager.
        if (manager) manager->TimeScaleSliderOnValueChanged();
    });
    ui.timeScaleSlider = slider;
    ui.timeScaleText = Label("TimeScaleText", sliderParent, {0, -50});
    ui.timeScaleText->setText("1x");
    sliderParent->SetActive(false);
    ui.timeScaleSliderParent = sliderParent;

    PressButton("RepairButton", hud, {-860, -40}, &Ui::Repair, ui);
}

// The phone slides up from below the screen's edge; its first child is its screen.
void BuildPhone(Ui& ui, GameObject* hud) {
    // At the foot of the column of buttons down the left edge, clear of the settings drawer's and the ESP buttons;
    // closing takes its place.
    ui.phoneButton = PressButton("PhoneButton", hud, {-860, -160}, &Ui::PhoneButton, ui);
    ui.phoneCloseButton = PressButton("PhoneCloseButton", hud, {-860, -160}, &Ui::PhoneCloseButton, ui);
    ui.phoneCloseButton->gameObject().SetActive(false);

    GameObject* phone = Placed("PhoneParent", hud, {-560, 0}, {300, 500});
    phone->transform().setLocalPosition(engine::Vector3{0, 760, 0});
    // Has to be created before the text field and the send button to stay the phone's first child.
    Placed("PhoneScreen", phone, {0, 0}, {280, 480})->Add<engine::Image>();
    ui.phoneTextField = Placed("PhoneTextField", phone, {0, 100}, {260, 60})->Add<engine::InputField>();
    PressButton("SendButton", phone, {0, -150}, &Ui::SendButton, ui);
    phone->SetActive(false);
    ui.phoneParent = phone;
}

}  // namespace

// Without a driving screen nothing at all is built, not even the banners on the canvas, and the
// manager's fields stay as they were.
void BuildScoreAndFreeRoamScreens(Ui& ui, GameObject* canvas, GameObject* hud) {
    if (!hud) return;
    BuildScores(ui, canvas, hud);
    BuildPropertyOffer(ui, hud);
    BuildDrivingExtras(ui, hud);
    BuildPhone(ui, hud);
}

void RegisterPhoneTemplates() {
    // The path is captured by copy because the factory can run long after the loop's string is
    // gone. The object is named after what follows the last slash: "Misc/Vehicles/Panzer" gives
    // "Panzer", and "Misc/Donuts/3" gives "3".
    const auto add = [](const std::string& path) {
        engine::BuiltIn::RegisterTemplate(path, [path] { return GameObject::Create(path.substr(path.rfind('/') + 1)); });
    };
    for (const char* path : {"Misc/GiantPlane", "Misc/AbandonedShip", "Misc/GiantCruise", "Misc/Vehicles/PoliceCar",
                             "Misc/Vehicles/GiantTruck", "Misc/Vehicles/BullDozer", "Misc/Vehicles/ArmyTruck",
                             "Misc/Vehicles/Panzer", "Misc/Vehicles/Tractor", "Misc/GiantApple", "Misc/Ramps/Ramp1",
                             "Misc/Ramps/Ramp2", "Misc/Ramps/Ramp3", "Misc/Ramps/Ramp4", "Misc/Ufo"})
        add(path);
    // Numbered templates start at 0, so a count of 8 registers "Misc/Donuts/0" to "Misc/Donuts/7".
    for (const auto& [folder, count] : {std::pair{"Misc/Explosions/", 5}, std::pair{"Misc/Donuts/", 8},
                                        std::pair{"Misc/Burgers/", 5}})
        for (int index = 0; index < count; ++index) add(folder + std::to_string(index));
}

}  // namespace content
