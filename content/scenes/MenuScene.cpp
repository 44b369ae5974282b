#include "content/scenes/MenuScene.h"

#include "content/scenes/CanvasBlock.h"
#include "core/scene/MenuManager.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectTransform.h"
#include "platform/colorpicker/HSVPicker.h"
#include "ui/menu/MainMenuPanel.h"
#include "ui/menu/UIManagerMenu.h"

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
}

}  // namespace content
