#include "content/scenes/InitializeScene.h"

#include "content/scenes/StartupBeacon.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace content {

void BuildInitializeScene(engine::Scene& scene) {
    engine::GameObject* root = scene.CreateRoot("GameManager");
    root->Add<StartupBeacon>();
}

}  // namespace content
