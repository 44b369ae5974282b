#include "content/scenes/DeveloperTestScene.h"

#include "content/scenes/DeveloperHazardLab.h"
#include "core/debug/TestInstantiate.h"
#include "core/debug/TestMapZoom.h"
#include "core/debug/TestMinimap.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Scenes.h"
#include "engine/Transform.h"
#include "engine/rendering/Camera.h"
#include "engine/resources/BuiltIn.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/gameplay/MapScrollAndPinch.h"

namespace content {

namespace {

using engine::GameObject;

engine::Camera* OrthographicCamera(engine::Scene& scene, const char* name, float size, engine::Vector3 position) {
    GameObject* object = scene.CreateRoot(name);
    object->transform().setPosition(position);
    auto* camera = object->Add<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = size;
    return camera;
}

void BuildMinimap(engine::Scene& scene) {
    auto* test = scene.CreateRoot("TestMinimap")->Add<Jov::TestMinimap>();
    test->minimapCamera = OrthographicCamera(scene, "MinimapCamera", 600, engine::Vector3{0, 500, 0});
    test->minimapWorldCamera = OrthographicCamera(scene, "MinimapWorldCamera", 150, engine::Vector3{0, 400, 0});
    test->rightforward = 12;
    test->right = 8;
}

void BuildMapPanel(engine::Scene& scene) {
    GameObject* root = scene.CreateRoot("DeveloperCanvas");
    auto* canvas = root->Add<engine::Canvas>();
    canvas->setSortOrder(kDeveloperCanvasSortOrder);
    canvas->setReferenceSize(engine::Vector2{1280, 720});
    root->Add<engine::RectTransform>();
    GameObject* panel = GameObject::Create("MapPanel", root);
    auto* rect = panel->Add<engine::RectTransform>();
    rect->setAnchorMin({0, 0});
    rect->setAnchorMax({1, 1});
    rect->setSize({0, 0});
    panel->Add<engine::Image>();
    auto* test = panel->Add<Jov::TestMapZoom>();
    test->canvas = canvas;
    test->mapScrollAndPinch = scene.CreateRoot("MapCamera")->Add<Jov::MapScrollAndPinch>();
}

}  // namespace

void BuildDeveloperTestScene(engine::Scene& scene) {
    BuildMinimap(scene);
    BuildMapPanel(scene);
    scene.CreateRoot("TestInstantiate")->Add<Jov::TestInstantiate>()->garageTemplate =
        engine::BuiltIn::Load<engine::Template>(kDeveloperGarageTemplate);
    BuildDeveloperHazardLab(scene);
}

void RegisterDeveloperTestScene() {
    if (engine::Scenes::IsRegistered(kDeveloperTestScene)) return;
    engine::BuiltIn::RegisterTemplate(kDeveloperGarageTemplate, [] {
        GameObject* garage = GameObject::Create("Garage");
        garage->transform().setPosition(engine::Vector3{40, 0, -25});
        GameObject::Create("GarageDoor", garage)->transform().setLocalPosition(engine::Vector3{0, 0, 6});
        return garage;
    });
    engine::Scenes::Register(kDeveloperTestScene, &BuildDeveloperTestScene);
}

}  // namespace content
