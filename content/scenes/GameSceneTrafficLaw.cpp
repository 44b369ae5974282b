/*
 * Builds the traffic law's objects in code, creating game objects, adding gameplay components and
 * pointing the components' fields at the objects made beside them. BuildGameSceneTrafficLaw places
 * the world parts through the helpers above it. BuildRoroScreen works separately on a gameplay UI
 * that already exists, and fills its ferry group with a port picker and a loading panel. The two
 * halves share the city values: the ships and the picker's buttons both name Calais and Dover.
 * Parts that play code has to reveal later, such as cameras, light phases and locks, are created
 * switched off but already referenced.
 */
#include "content/scenes/GameSceneTrafficLaw.h"

#include <string>

#include "content/scenes/MenuWidgets.h"
#include "content/scenes/SceneTriggers.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/resources/BuiltIn.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/AIManagerOLD.h"
#include "gameplay/PoliceCarViolation.h"
#include "gameplay/PoliceChaseAI.h"
#include "gameplay/RoroButton.h"
#include "gameplay/RoroPanel.h"
#include "gameplay/RoroShip.h"
#include "gameplay/TrafficData.h"
#include "gameplay/TrafficLight.h"
#include "gameplay/TrainManager.h"
#include "models/world/CityType.h"
#include "platform/camerarig/Path.h"
#include "platform/camerarig/VirtualCamera.h"
#include "ui/gameplay/UIManagerGamePlay.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vector3;
using menu_widgets::Placed;
using CityType = MAVO3::Server::Domain::Models::CityType;

// The offset is local, so a part keeps its place when its parent moves or turns. The children of
// the track and of the ship rely on this.
GameObject* At(const std::string& name, GameObject* parent, Vector3 local) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform().setLocalPosition(local);
    return object;
}

// Behind the start, where no drive goes: the verbs of a developer build and the tests report a truck there.
void BuildSpeedTrap(engine::Scene& scene) {
    GameObject* car = scene.CreateRoot("SpeedTrapCar");
    car->transform().setPosition({12, 0, -40});
    auto* trap = car->Add<Jov::PoliceCarViolation>();
    // The trap fines above a tenth of its limit: 50 catches a truck above 5 km/h.
    trap->violationMaxSpeed = 50;
    // The view is off twice, as a component and as an object, so showing it means switching on
    // both.
    GameObject* camera = At("SpeedTrapCamera", car, {0, 2, 6});
    camera->Add<platform::camerarig::VirtualCamera>()->setEnabled(false);
    camera->SetActive(false);
    trap->camera = camera;
}

// Builds one light post with its lamps and three colour phases. Child names grow from the post's
// own name, so CrossingLightLeft gets CrossingLightLeftLamps and CrossingLightLeftRed, and the two
// posts stay distinct.
Jov::TrafficLight* CrossingLight(const std::string& name, GameObject* parent, Vector3 local) {
    GameObject* object = At(name, parent, local);
    auto* light = object->Add<Jov::TrafficLight>();
    light->trainLight = true;
    light->Lights = At(name + "Lamps", object, {0, 3, 0});
    // A phase starts hidden, so the post shows no colour until one of these transforms' objects is
    // switched on.
    const auto phase = [&](const char* colour) {
        GameObject* shown = At(name + colour, object, {0, 3, 0});
        shown->SetActive(false);
        return &shown->transform();
    };
    light->redTransform = phase("Red");
    light->yellowTransform = phase("Yellow");
    light->greenTransform = phase("Green");
    return light;
}

// A root of the scene being built: the crossing's trigger spans the way a right turn at the start takes; its
// track runs across it.
void BuildLevelCrossing() {
    // The parts below are offsets from this point. With the crossing at (14, 0, 32), the left
    // light at (-8, 0, -4) stands at (6, 0, 28) and the right one at (22, 0, 36).
    GameObject* crossing = Trigger(nullptr, "LevelCrossing", {kCrossingX, 0, kCrossingZ}, {10, 10, 10});
    auto* manager = crossing->Add<Jov::TrainManager>();
    GameObject* track = At("Track", crossing, {0, 0, 0});
    // A quarter turn about the vertical lays the track's own z axis along the crossing's x. The
    // train and the block are its children and inherit that direction.
    track->transform().setLocalEulerAngles({0, 90, 0});
    manager->trainTransform = &At("Train", track, {0, 0, 0})->transform();
    manager->blockTransform = &At("CrossingBlock", track, {0, 0, 0})->transform();
    // Left goes in before right, here and for the lights below, so the same index means the same
    // side in both lists.
    for (const auto& [name, x] : {std::pair{"BarrierLeft", -6.f}, std::pair{"BarrierRight", 6.f}}) {
        GameObject* barrier = At(name, crossing, {x, 1, 0});
        barrier->transform().setLocalEulerAngles({90, 0, 0});
        manager->barriersTransform.push_back(&barrier->transform());
    }
    manager->trafficLight.push_back(CrossingLight("CrossingLightLeft", crossing, {-8, 0, -4}));
    manager->trafficLight.push_back(CrossingLight("CrossingLightRight", crossing, {8, 0, 4}));
}

// Builds a port at a world position with its ship, boarding ramp and quay. The port's children use
// local offsets, while the ship's final position is a world one and therefore adds the port's
// position itself.
void BuildPort(GameObject* ports, const char* name, CityType city, int index, Vector3 at) {
    GameObject* port = GameObject::Create(std::string(name) + "Port", ports);
    port->transform().setPosition(at);
    GameObject* shipObject = At(std::string(name) + "Ship", port, {0, 0, 0});
    auto* ship = shipObject->Add<Jov::RoroShip>();
    ship->CityName = city;
    ship->shipIndex = index;
    GameObject* ramp = At("Ramp", shipObject, {0, 1, -20});
    ramp->transform().setLocalEulerAngles({-30, 0, 0});
    // Despite the field's name, this is the ramp's transform, not the ship's.
    ship->shipAnimation = &ramp->transform();
    GameObject* inside = At("InsideTrigger", shipObject, {0, 1, 0});
    inside->SetActive(false);
    ship->insideTrigger = inside;
    // The quay beyond the ramp, where an arriving truck rolls off facing away from the ship.
    ship->finalVector3 = at + Vector3{0, 0, -30};
    ship->finalRotation = engine::Quaternion::Euler(0, 180, 0);
    // Half a metre down with a thickness of 1, the quay's top lies at height 0. It reaches from z
    // -10 to -70 off the port, so the roll-off point at -30 rests on it: for Calais that is z -230
    // on a quay from -210 to -270.
    GameObject* quay = At("Quay", port, {0, -0.5f, -40});
    quay->Add<engine::BoxCollider>()->size = {60, 1, 60};
}

// Far off the city road, out of every drive's way.
void BuildPorts(engine::Scene& scene) {
    GameObject* ports = scene.CreateRoot("Ports");
    BuildPort(ports, "Calais", CityType::Calais, 0, {-400, 0, -200});
    BuildPort(ports, "Dover", CityType::Dover, 1, {-400, 0, -600});
}

// A path is recorded twice, as a child of AIPaths and as an entry in the manager's names. Both
// come from the same loop pass, so spelling and order agree; a path added by hand needs both.
void BuildAiPaths(engine::Scene& scene) {
    GameObject* root = scene.CreateRoot("AIManagerOLD");
    auto* manager = root->Add<Jov::AIManagerOLD>();
    GameObject* parents = At("AIPaths", root, {0, 0, 0});
    manager->_pathParents = &parents->transform();
    parents->Add<Jov::TrafficData>();
    for (const auto& [name, x] : {std::pair{"AIPathWest", -300.f}, std::pair{"AIPathEast", 300.f}}) {
        auto* path = At(name, parents, {x, 0, 0})->Add<platform::camerarig::Path>();
        path->waypoints = {{0, 0, 0}, {0, 0, 200}, {0, 0, 400}};
        manager->names.push_back(name);
    }
}

// The fixed width of 260 sets how close buttons may stand: the port buttons, 400 apart, keep a gap
// of 140.
engine::Button* ScreenButton(const std::string& name, GameObject* parent, engine::Vector2 at) {
    GameObject* object = Placed(name.c_str(), parent, at, {260, 110});
    object->Add<engine::Image>();
    return object->Add<engine::Button>();
}

// Hides the panel through its group rather than by switching the object off, so what it holds is
// still enabled together with the screen. The two panels lie on the same spot, and an unseen one
// must not block input meant for the other.
engine::PanelGroup* SubPanel(const char* name, GameObject* parent) {
    GameObject* object = Placed(name, parent, {0, 0}, {1200, 700});
    auto* group = object->Add<engine::PanelGroup>();
    group->setOpacity(0);
    group->setInteractable(false);
    group->setBlocksInput(false);
    return group;
}

}  // namespace

// No part reads what another one built. The crossing is not handed the scene and becomes a root of
// the one being built, so this has to run during that build.
void BuildGameSceneTrafficLaw(engine::Scene& scene) {
    BuildSpeedTrap(scene);
    BuildLevelCrossing();
    BuildPorts(scene);
    BuildAiPaths(scene);
}

// Does nothing for a UI without a ferry group. Otherwise it adds the panel component to the
// group's own object and hangs the picker and loading bar below it.
void BuildRoroScreen(Jov::UIManagerGamePlay& ui) {
    if (!ui.RoroPanel) return;
    GameObject* screen = &ui.RoroPanel->gameObject();
    // Wired while switched off, as the editor would have: the screen's parts bind their buttons when enabled.
    const bool wasActive = screen->activeSelf();
    screen->SetActive(false);
    auto* panel = screen->Add<Jov::RoroPanel>();
    panel->canvasGroup = ui.RoroPanel;
    panel->selectPortPanel = SubPanel("SelectPortPanel", screen);
    // The city text, port buttons and back button all hang under the picker, so they show and hide
    // with it and not with the loading panel.
    GameObject* picker = &panel->selectPortPanel->gameObject();
    panel->currentCityTexts.push_back(Placed("CurrentCityText", picker, {0, 260}, {500, 60})->Add<engine::Text>());
    // These rows repeat the cities given to BuildPorts; a port added there has no button until it
    // gets a row here.
    for (const auto& [name, city, x] :
         {std::tuple{"PortCalais", CityType::Calais, -200.f}, std::tuple{"PortDover", CityType::Dover, 200.f}}) {
        engine::Button* button = ScreenButton(std::string(name) + "Button", picker, {x, 0});
        auto* port = button->gameObject().Add<Jov::RoroButton>();
        port->_cityType = city;
        port->roroButton = button;
        GameObject* lock = Placed("Lock", &button->gameObject(), {90, 30}, {40, 40});
        // Hidden at first, so a port looks open until its lock object is switched on.
        lock->SetActive(false);
        port->lockObject = lock;
    }
    panel->loadingPanel = SubPanel("LoadingPanel", screen);
    GameObject* bar = Placed("ProgressBar", &panel->loadingPanel->gameObject(), {0, -200}, {800, 40});
    panel->progressBar = bar->Add<engine::Image>();
    panel->progressBar->setFill(0);
    panel->backButton = ScreenButton("RoroBackButton", picker, {0, -250});
    // Puts back the earlier state instead of forcing the screen on, so a group that was off stays
    // off. By now the fields the parts need are filled.
    screen->SetActive(wasActive);
}

void RegisterTrafficLawAssets() {
    // The template's key doubles as the object's name, and the object carries no components.
    engine::BuiltIn::RegisterTemplate(Jov::PoliceChaseAI::kExplosionTemplate,
                                      [] { return GameObject::Create(Jov::PoliceChaseAI::kExplosionTemplate); });
}

}  // namespace content
