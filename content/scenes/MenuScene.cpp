#include "content/scenes/MenuScene.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "ui/menu/UIManagerMenu.h"

namespace content {

void BuildMenuScene(engine::Scene& scene) {
    engine::GameObject* canvas = scene.CreateRoot("MenuCanvas");
    canvas->Add<Jov::UIManagerMenu>();
}

}  // namespace content
