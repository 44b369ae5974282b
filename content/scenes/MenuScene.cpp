#include "content/scenes/MenuScene.h"

#include "content/scenes/CanvasBlock.h"
#include "core/scene/MenuManager.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectTransform.h"
#include "platform/colorpicker/HSVPicker.h"
#include "presentation/EnvironmentManagerMenu.h"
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

}  // namespace

void BuildMenuScene(engine::Scene& scene) {
    engine::GameObject* canvas = scene.CreateRoot("MenuCanvas");
    canvas->Add<engine::Canvas>();
    canvas->Add<engine::RectTransform>();
    auto* menu = canvas->Add<Jov::UIManagerMenu>();
    engine::GameObject::Create("MainMenuPanel", canvas)->Add<Jov::MainMenuPanel>();
    BuildColorPicker(*menu, canvas);
    scene.CreateRoot("MenuManager")->Add<Jov::MenuManager>();
    BuildCanvasBlock(scene);
    scene.CreateRoot("EnvironmentManagerMenu")->Add<Jov::EnvironmentManagerMenu>();
    BuildSpawnPoints(scene);
}

}  // namespace content
