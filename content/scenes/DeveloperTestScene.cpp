/*
 * Registers a test scene under its name and builds it when it is loaded. Registration also
 * supplies the garage template that the build step asks for, so RegisterDeveloperTestScene has to
 * run before BuildDeveloperTestScene. The build then puts up separate groups, each a test
 * component wired to the cameras, panels or markers it works on. Apart from the scene they are
 * added to, the groups do not depend on each other, so their order can change.
 */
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
#include "engine/rendering/LineRenderer.h"
#include "gameplay/NavMeshFixer.h"
#include "gameplay/TestNavMesh.h"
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
    // The two cameras differ fourfold in size, 600 against 150, and each is a root object of its
    // own, so moving one leaves the other and the test object where they are.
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
    // The touch controller sits on a root of its own rather than under the canvas, so the panel's
    // layout does not move it.
    test->mapScrollAndPinch = scene.CreateRoot("MapCamera")->Add<Jov::MapScrollAndPinch>();
}

GameObject* At(const char* name, GameObject* parent, engine::Vector3 position) {
    GameObject* object = GameObject::Create(name, parent);
    // The position is in world space as given, not an offset added to the parent's.
    object->transform().setPosition(position);
    return object;
}

// The navigation-mesh tools beside the test scene's other aids: two pairs of jump points under their linker,
// and a path tester with its target, its line and the helper it copies where a path stops short.
void BuildNavMeshTools(engine::Scene& scene) {
    GameObject* jumps = scene.CreateRoot("JumpPoints");
    jumps->Add<Jov::NavMeshFixer>();
    // Both pairs span 30 units along z but run in opposite directions: the first goes from 60 to
    // 90, the second from 90 to 60.
    At("JumpPoint1_in", jumps, {-20, 0, 60});
    At("JumpPoint1_out", jumps, {-20, 0, 90});
    At("JumpPoint2_in", jumps, {20, 0, 90});
    At("JumpPoint2_out", jumps, {20, 0, 60});

    GameObject* tools = scene.CreateRoot("PathTest");
    auto* line = At("PathLine", tools, {0, 0, 0})->Add<engine::LineRenderer>();
    GameObject* helper = At("PathHelper", tools, {0, 0, 0});
    auto* helperTest = helper->Add<Jov::TestNavMesh>();
    // The helper is given the same line as the tester below, so both draw through one renderer.
    helperTest->ln = line;
    helperTest->minDistance = kPathTestMinDistance;
    // The helper is off twice over, as a component and as an object. Activating a copy is not
    // enough: its component must be enabled as well before it runs.
    helperTest->setEnabled(false);
    helper->SetActive(false);
    auto* tester = At("PathTester", tools, {0, 0, 0})->Add<Jov::TestNavMesh>();
    tester->ln = line;
    tester->cubee = helper;
    tester->minDistance = kPathTestMinDistance;
    // The target is handed over last, when the line, the helper and the distance are already set,
    // so nothing that SetTarget starts can meet them unset. It stands 120 units from the tester
    // along z.
    tester->SetTarget(&At("PathTarget", tools, {0, 0, 120})->transform());
}

}  // namespace

void BuildDeveloperTestScene(engine::Scene& scene) {
    BuildMinimap(scene);
    BuildMapPanel(scene);
    scene.CreateRoot("TestInstantiate")->Add<Jov::TestInstantiate>()->garageTemplate =
        engine::BuiltIn::Load<engine::Template>(kDeveloperGarageTemplate);
    BuildDeveloperHazardLab(scene);
    BuildNavMeshTools(scene);
}

void RegisterDeveloperTestScene() {
    // Testing the scene alone covers the template too, since both are registered together and the
    // scene comes last. A second call therefore changes nothing.
    if (engine::Scenes::IsRegistered(kDeveloperTestScene)) return;
    engine::BuiltIn::RegisterTemplate(kDeveloperGarageTemplate, [] {
        GameObject* garage = GameObject::Create("Garage");
        garage->transform().setPosition(engine::Vector3{40, 0, -25});
        // A local position, so the door moves with the garage. With the garage at z -25 and not
        // turned, the door stands at z -19.
        GameObject::Create("GarageDoor", garage)->transform().setLocalPosition(engine::Vector3{0, 0, 6});
        return garage;
    });
    engine::Scenes::Register(kDeveloperTestScene, &BuildDeveloperTestScene);
}

}  // namespace content
