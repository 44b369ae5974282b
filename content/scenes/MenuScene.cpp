#include "content/scenes/MenuScene.h"

#include "core/scene/MenuManager.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "ui/menu/MainMenuPanel.h"
#include "ui/menu/UIManagerMenu.h"

namespace content {

void BuildMenuScene(engine::Scene& scene) {
    engine::GameObject* canvas = scene.CreateRoot("MenuCanvas");
    canvas->Add<Jov::UIManagerMenu>();
    engine::GameObject::Create("MainMenuPanel", canvas)->Add<Jov::MainMenuPanel>();
    scene.CreateRoot("MenuManager")->Add<Jov::MenuManager>();
}

}  // namespace content
