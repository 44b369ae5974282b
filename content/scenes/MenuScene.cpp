#include "content/scenes/MenuScene.h"

#include "content/scenes/CanvasBlock.h"
#include "core/scene/MenuManager.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/colorpicker/HSVPicker.h"
#include "presentation/EnvironmentManagerMenu.h"
#include "ui/framework/InfoPanel.h"
#include "ui/framework/QuitGamePopup.h"
#include "ui/garage/MyTrucksCustomizeRimPanel.h"
#include "ui/menu/MainMenuPanel.h"
#include "ui/menu/UIManagerMenu.h"
#include "world/SpawnManagerMenu.h"

namespace content {
namespace {

// The colour picker the customisation screens share, beside the list on the right; it stays switched off
// until one of them opens it.
void BuildColorPicker(Jov::UIManagerMenu& menu, engine::GameObject* canvas) {
    engine::GameObject* parent = engine::GameObject::Create("ColorPickerParent", canvas);
    parent->Add<engine::RectTransform>();
    engine::GameObject* pickerObject = engine::GameObject::Create("ColorPicker", parent);
    auto* rect = pickerObject->Add<engine::RectTransform>();
    rect->setAnchorOffset({600, 0});
    rect->setSize({480, 400});
    pickerObject->Add<engine::Image>();
    pickerObject->Add<engine::PanelGroup>();
    menu.ColorPicker = pickerObject->Add<platform::colorpicker::HSVPicker>();
    menu.colorPickerParent = parent;
    parent->SetActive(false);
}

// Where the showroom truck, the garage truck and the showroom characters stand: the truck spots face the
// menu camera, the characters stand in a row beside them.
void BuildSpawnPoints(engine::Scene& scene) {
    engine::GameObject* root = scene.CreateRoot("SpawnManagerMenu");
    auto* points = root->Add<Jov::SpawnManagerMenu>();
    const auto point = [root](const char* name, engine::Vector3 position) {
        engine::GameObject* spot = engine::GameObject::Create(name, root);
        spot->transform().setPosition(position);
        return &spot->transform();
    };
    points->showroomTruckSpawnPoint = point("ShowroomTruckSpawnPoint", {0, 0, 0});
    points->myTrucksTruckPoint = point("MyTrucksTruckPoint", {0, 0, 12});
    points->showroomCharacterSpawnPointList = {point("ShowroomCharacterPoint1", {-3, 0, 2}),
                                               point("ShowroomCharacterPoint2", {-4.5f, 0, 2}),
                                               point("ShowroomCharacterPoint3", {-6, 0, 2})};
}

// The menu truck's spot in front of the menu camera, turned to show its front quarter, and the spots where the
// player's character stands beside it. The character never takes the last spot of the list, which keeps the
// truck's door side clear; three spots leave two to choose from.
void BuildMenuTruckSpots(Jov::UIManagerMenu& menu, engine::Scene& scene) {
    engine::GameObject* root = scene.CreateRoot("MenuTruckSpots");
    const auto spot = [root](const char* name, engine::Vector3 position, float yaw) {
        engine::GameObject* point = engine::GameObject::Create(name, root);
        point->transform().SetPositionAndRotation(position, engine::Quaternion::Euler(0, yaw, 0));
        return &point->transform();
    };
    menu.carSpawnTransform = spot("CarSpawnPoint", {0, 0, 0}, 150);
    menu.characterSpawnPointList = {spot("CharacterPoint1", {3, 0, 1}, 200), spot("CharacterPoint2", {3.8f, 0, 0}, 210),
                                    spot("CharacterPoint3", {-3, 0, 1}, 160)};
}

// The menu truck card: power, handling and offroad, each a text over a filled bar.
void BuildTruckCard(Jov::UIManagerMenu& menu, engine::GameObject* canvas) {
    engine::GameObject* card = engine::GameObject::Create("TruckCard", canvas);
    card->Add<engine::RectTransform>()->setAnchorOffset({-700, 300});
    const auto row = [card](const char* name, float y, engine::Ref<engine::Text>& text,
                            engine::Ref<engine::Image>& bar) {
        engine::GameObject* line = engine::GameObject::Create(name, card);
        line->Add<engine::RectTransform>()->setAnchorOffset({0, y});
        text = engine::GameObject::Create("Text", line)->Add<engine::Text>();
        bar = engine::GameObject::Create("Bar", line)->Add<engine::Image>();
    };
    row("Speed", 0, menu.speedText, menu.speedBar);
    row("Handling", -60, menu.handlingText, menu.handlingBar);
    row("Offroad", -120, menu.offroadText, menu.offroadBar);
}

// A pop-up that starts hidden, over the whole canvas.
engine::GameObject* HiddenPopup(const char* name, engine::GameObject* canvas) {
    engine::GameObject* popup = engine::GameObject::Create(name, canvas);
    auto* rect = popup->Add<engine::RectTransform>();
    rect->setAnchorMin({0, 0});
    rect->setAnchorMax({1, 1});
    rect->setSize({0, 0});
    auto* group = popup->Add<engine::PanelGroup>();
    group->setOpacity(0);
    group->setInteractable(false);
    group->setBlocksInput(false);
    return popup;
}

engine::Button* PopupButton(const char* name, engine::GameObject* popup, float y, engine::Vector2 size) {
    engine::GameObject* object = engine::GameObject::Create(name, popup);
    auto* rect = object->Add<engine::RectTransform>();
    rect->setSize(size);
    rect->setAnchorOffset({0, y});
    object->Add<engine::Image>();
    return object->Add<engine::Button>();
}

// The back key's "leave the game?" question on the main menu.
void BuildQuitPopup(Jov::UIManagerMenu& menu, engine::GameObject* canvas) {
    engine::GameObject* popup = HiddenPopup("QuitGamePopup", canvas);
    menu.quitPopup = popup->Get<engine::PanelGroup>();
    auto* quit = popup->Add<Jov::QuitGamePopup>();
    quit->yesButton = PopupButton("YesButton", popup, 75, {400, 100});
    quit->noButton = PopupButton("NoButton", popup, -75, {400, 100});
}

// The information pop-up of the profile and VIP pages; the button behind it covers the whole screen.
void BuildInfoPopup(engine::GameObject* canvas) {
    engine::GameObject* popup = HiddenPopup("InfoPanel", canvas);
    auto* info = popup->Add<Jov::InfoPanel>();
    info->closeBackgroundButton = PopupButton("CloseBackgroundButton", popup, 0, {1920, 1080});
    info->closeButton = PopupButton("CloseButton", popup, -300, {400, 100});
    info->headerText = engine::GameObject::Create("HeaderText", popup)->Add<engine::Text>();
    info->descriptionText = engine::GameObject::Create("DescriptionText", popup)->Add<engine::Text>();
}

// The main menu screen with its drive button, and the full-screen cover over the menu that the drive and the
// world's readiness fade in and out.
void BuildMainMenu(Jov::UIManagerMenu& menu, engine::GameObject* canvas) {
    engine::GameObject* screen = HiddenPopup("MainMenuPanel", canvas);
    auto* panel = screen->Add<Jov::MainMenuPanel>();
    panel->driveButton = PopupButton("DriveButton", screen, -400, {400, 120});
    menu.MainMenuPanel = screen->Get<engine::PanelGroup>();
    menu.MainMenuFadePanel = HiddenPopup("MainMenuFadePanel", canvas)->Get<engine::PanelGroup>();
    engine::GameObject* driveFade = HiddenPopup("FreeDriveFade", canvas);
    driveFade->SetActive(false);
    menu.freeDriveFade = driveFade;
}

}  // namespace

void BuildMenuScene(engine::Scene& scene) {
    engine::GameObject* canvas = scene.CreateRoot("MenuCanvas");
    canvas->Add<engine::Canvas>();
    canvas->Add<engine::RectTransform>();
    auto* menu = canvas->Add<Jov::UIManagerMenu>();
    BuildMainMenu(*menu, canvas);
    BuildColorPicker(*menu, canvas);
    BuildInfoPopup(canvas);
    BuildQuitPopup(*menu, canvas);
    BuildTruckCard(*menu, canvas);
    // The garage's rim page: it clears the rims of the truck on show before a new set goes on.
    engine::GameObject::Create("MyTrucksCustomizeRimPanel", canvas)->Add<Jov::MyTrucksCustomizeRimPanel>();
    scene.CreateRoot("MenuManager")->Add<Jov::MenuManager>();
    BuildCanvasBlock(scene);
    scene.CreateRoot("EnvironmentManagerMenu")->Add<Jov::EnvironmentManagerMenu>();
    BuildSpawnPoints(scene);
    BuildMenuTruckSpots(*menu, scene);
}

}  // namespace content
