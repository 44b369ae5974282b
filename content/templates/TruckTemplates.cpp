#include "content/templates/TruckTemplates.h"

#include "content/templates/CameraRigTemplates.h"

#include <fstream>
#include <memory>

#include <nlohmann/json.hpp>

#include "content/templates/TruckLampTemplates.h"
#include "content/PhysicsLayers.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/audio/AudioReverbZone.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/resources/AssetCatalogue.h"
#include "engine/rendering/Projector.h"
#include "engine/resources/BuiltIn.h"
#include "engine/ui/Text.h"
#include "multiplayer/CarNameCanvasController.h"
#include "platform/backend/service/seed/SeedContent.h"
#include "platform/vehicle/VehicleSettings.h"
#include "truck/CarCollision.h"
#include "truck/CarInputListener.h"
#include "truck/CarMeshKeeper.h"
#include "truck/InteriorSystem.h"
#include "truck/PartKeeperSimple.h"
#include "truck/TruckController.h"
#include "truck/TruckMidPolyProperties.h"
#include "truck/TruckProperties.h"
#include "truck/VehicleChassis.h"
#include "truck/VehicleController.h"
#include "truck/VehicleWheel.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr const char* kTruckFolder = "_CAR/";
constexpr const char* kInteriorFolder = "_CAR/Interiors/";
// The paint zones every truck body carries, found by name by the paint spawning.
constexpr const char* kPaintZones[] = {"carpaint_main", "carpaint_hood", "carpaint_roof"};
constexpr const char* kInteriorPaint = "interiorPaintMat";
// The LED light every truck casts. Each model casts its own copy, so a colour tried in the garage shows on
// that model alone and never on the shared asset.
constexpr const char* kLedMaterial = "CarMaterials/car_led";
constexpr const char* kLedCopy = "car_led";

GameObject* Child(const char* name, GameObject* parent, Vector3 local = {}) {
    GameObject* child = GameObject::Create(name, parent);
    child->transform().setLocalPosition(local);
    return child;
}

std::string PaintPath(const std::string& id, const char* zone) { return "Materials/" + id + "/" + zone; }

// A model's paint is shared by every copy of its body, as the player's own truck is painted.
void RegisterPaint(const std::string& id) {
    for (const char* zone : kPaintZones)
        engine::BuiltIn::Register<engine::Material>(PaintPath(id, zone),
                                                    [zone] { return std::make_unique<engine::Material>(zone); });
    engine::BuiltIn::Register<engine::Material>(
        PaintPath(id, kInteriorPaint), [] { return std::make_unique<engine::Material>(kInteriorPaint); });
    engine::BuiltIn::Register<engine::Material>(PaintPath(id, kLedCopy), [] {
        const auto shared = engine::BuiltIn::Load<engine::Material>(kLedMaterial);
        return shared ? std::make_unique<engine::Material>(*shared) : std::make_unique<engine::Material>(kLedCopy);
    });
}

// The model's paint zones on one renderer. The spawner finds a truck's paint on the truck as it stands, before
// its exterior is built, so the truck carries them too.
std::vector<engine::Material*> PaintZones(const std::string& id) {
    std::vector<engine::Material*> paint;
    for (const char* zone : kPaintZones)
        if (auto material = engine::BuiltIn::Load<engine::Material>(PaintPath(id, zone))) paint.push_back(material.get());
    return paint;
}

GameObject* Wheel(Jov::VehicleController& car, GameObject* holder, const char* name, Vector3 local,
                  engine::Ref<engine::Transform>& model) {
    GameObject* object = Child(name, holder, local);
    auto* collider = object->Add<engine::WheelCollider>();
    collider->radius = 0.55f;
    collider->suspensionDistance = 0.3f;
    auto* wheel = object->Add<Jov::VehicleWheel>();
    wheel->wheelCollider = collider;
    GameObject* visual = Child((std::string(name) + "Model").c_str(), &car.gameObject(), local);
    // Off the "Default" layer: the low-quality rims switch off whatever lies on it below a wheel.
    visual->setLayer(engine::Layers::NumberOf("RCC"));
    model = &visual->transform();
    return object;
}

// The drivable truck: body, kit controller with the game's wheels and swaying chassis, the holder with its
// mount and camera points, and the components only the player's own truck keeps.
GameObject* BuildTruck(const std::string& id) {
    GameObject* root = GameObject::Create(id);
    root->Add<engine::Rigidbody>()->mass = 8000;
    auto* car = root->Add<Jov::VehicleController>();
    car->engineTorque = 3000;
    car->maxspeed = 110;
    car->totalGears = 8;

    auto settings = std::make_shared<platform::vehicle::VehicleSettings>();
    // The chassis' joint template travels inside the truck, switched off, so every copy carries its own.
    GameObject* jointTemplate = Child("ChassisJointTemplate", root);
    jointTemplate->SetActive(false);
    jointTemplate->Add<engine::Rigidbody>()->mass = 500;
    jointTemplate->Add<engine::ConfigurableJoint>();
    settings->chassisJoint = jointTemplate;
    car->settings = settings;

    GameObject* chassis = Child("Chassis", root);
    chassis->Add<Jov::VehicleChassis>()->settings = settings;
    car->chassis = chassis;
    GameObject* cab = Child("CabCollider", chassis, {0, 2.2f, 2.5f});
    cab->Add<engine::BoxCollider>()->size = {2.5f, 2.5f, 2.2f};
    // Doors, gates and barriers know the player's truck by this tag.
    cab->setTag("Player");
    // Hitchhikers know the player's truck by this name.
    GameObject* frame = Child("CarCollider", chassis, {0, 1.2f, -1});
    frame->Add<engine::BoxCollider>()->size = {2.4f, 0.6f, 5.5f};
    Child("PaintZones", chassis)->Add<engine::MeshRenderer>()->SetSharedMaterials(PaintZones(id));

    GameObject* wheels = Child("Wheels", root);
    car->FrontLeftWheelCollider =
        Wheel(*car, wheels, "FrontLeftWheel", {-1, 0.55f, 2.6f}, car->FrontLeftWheelTransform)->Get<Jov::VehicleWheel>();
    car->FrontRightWheelCollider =
        Wheel(*car, wheels, "FrontRightWheel", {1, 0.55f, 2.6f}, car->FrontRightWheelTransform)->Get<Jov::VehicleWheel>();
    car->RearLeftWheelCollider =
        Wheel(*car, wheels, "RearLeftWheel", {-1, 0.55f, -1.8f}, car->RearLeftWheelTransform)->Get<Jov::VehicleWheel>();
    car->RearRightWheelCollider =
        Wheel(*car, wheels, "RearRightWheel", {1, 0.55f, -1.8f}, car->RearRightWheelTransform)->Get<Jov::VehicleWheel>();
    car->SteeringWheel = &Child("SteeringWheel", chassis, {-0.5f, 2, 3})->transform();

    auto* properties = root->Add<Jov::TruckProperties>();
    properties->itemID = id;
    properties->stockHandling = 0.05f;
    properties->curveHandlingSpeed = engine::Curve::Linear(0, 1, 120, 2);
    properties->rpmArrowMultiplier = 20;
    properties->defaultOffroad = 1;
    properties->SusSoundLimit = 0.02f;
    properties->assistantRayDistance = 1;
    properties->enterPoint = &Child("EnterPoint", root, {-2, 0, 2.5f})->transform();
    // The driver's door: the walker who steps into it boards; its marker shows from outside.
    GameObject* driverDoor = Child("EnterCarTrigger", &properties->enterPoint->gameObject(), {0, 0, 0});
    driverDoor->setTag("enterCar");
    auto* doorBox = driverDoor->Add<engine::BoxCollider>();
    doorBox->trigger = true;
    doorBox->size = {2, 3, 2};
    Child("EnterCarMarker", driverDoor, {0, 2.5f, 0});
    // Off until the player gets out: no one else walks in by the driver's door.
    properties->enterPoint->gameObject().SetActive(false);
    properties->frontTransform = &Child("FrontPoint", root, {0, 1.5f, 3.8f})->transform();
    properties->driverTransform = &Child("DriverPoint", chassis, {-0.5f, 2.2f, 2.6f})->transform();
    properties->hitchhikingTransform = &Child("PassengerPoint", chassis, {0.5f, 2.2f, 2.6f})->transform();
    properties->carFuelTransform = &Child("FuelPoint", root, {-1.3f, 1, 0})->transform();
    properties->cameraPosition = &Child("CameraPoint", root, {0, 4, -9})->transform();
    properties->insideCameraTransform = &Child("InsideCamera", chassis, {-0.5f, 2.6f, 2.4f})->transform();
    properties->accWindowPoint = &Child("AccessoryWindow", chassis, {0, 2.9f, 3.2f})->transform();
    properties->accWindshieldPoint = &Child("AccessoryWindshield", chassis, {0, 2.6f, 3.4f})->transform();
    properties->accConsolePoint = &Child("AccessoryConsole", chassis, {0, 2.1f, 3.1f})->transform();
    properties->barBullPoint = &Child("BullBarPoint", chassis, {0, 1, 3.9f})->transform();
    properties->jointTrailer = &Child("TrailerJointPoint", root, {0, 1.3f, -2.5f})->transform();
    // The driver's name above the cab, off until an online room names another player's driver.
    GameObject* nameTag = Child("NameTag", root, {0, 4.5f, 1});
    auto* tag = nameTag->Add<TorvenNet_::Components::Custom::CarNameCanvasController>();
    tag->playerNameText = Child("PlayerName", nameTag)->Add<engine::Text>();
    properties->carNameCanvasController = tag;
    nameTag->SetActive(false);
    // The passenger door on the right: where a hitchhiker walks to, how the door swings open, the seat and the
    // seated pose's targets.
    properties->rightDoorMainParent = Child("RightDoor", chassis, {1.3f, 2.2f, 2.6f});
    Jov::RightCarDoorProperties& door = properties->rightCarDoorProperties;
    door.RightCarDoorTransform = &Child("RightDoorPoint", root, {2.4f, 0, 2.6f})->transform();
    door.RightSitPosition = &Child("RightSitPosition", chassis, {0.5f, 1.6f, 2.6f})->transform();
    door.RightDoorOpenTransform = &Child("RightDoorOpen", chassis, {1.3f, 2.2f, 2.6f})->transform();
    door.RightDoorOpenTransform->setLocalEulerAngles({0, 70, 0});
    door.RightDoorCloseTransform = &Child("RightDoorClose", chassis, {1.3f, 2.2f, 2.6f})->transform();
    door.headPosition = &Child("PassengerHead", chassis, {0.5f, 2.9f, 2.5f})->transform();
    door.chestPosition = &Child("PassengerChest", chassis, {0.5f, 2.4f, 2.5f})->transform();
    door.leftHandPosition = &Child("PassengerLeftHand", chassis, {0.3f, 2.1f, 2.9f})->transform();
    door.rightHandPosition = &Child("PassengerRightHand", chassis, {0.7f, 2.1f, 2.9f})->transform();
    door.leftFootPosition = &Child("PassengerLeftFoot", chassis, {0.35f, 1.1f, 3.1f})->transform();
    door.rightFootPosition = &Child("PassengerRightFoot", chassis, {0.65f, 1.1f, 3.1f})->transform();
    auto* led = Child("LedProjector", chassis, {0, 0.1f, 0})->Add<engine::Projector>();
    led->material = engine::BuiltIn::Load<engine::Material>(PaintPath(id, kLedCopy)).get();
    properties->ledProjector = led;
    properties->lowInterior = Child("LowInterior", chassis);
    properties->highInterior = Child("HighInterior", chassis);
    properties->highInterior->SetActive(false);
    properties->cameraPrp = engine::BuiltIn::Load<engine::Template>(kTruckCameraRigPath);

    root->Add<Jov::TruckController>();
    AddTruckLamps(*root, *chassis);
    root->Add<Jov::InteriorSystem>();
    AddTruckCab(*root, *chassis);
    // Only the truck the player drives listens to the driving screen; the game-scene spawn switches it on.
    root->Add<Jov::CarInputListener>()->setEnabled(false);
    root->Add<engine::AudioReverbZone>()->setEnabled(false);
    root->Add<Jov::CarCollision>()->layerToHit = engine::LayerMask::Of(kRoofLayer);
    return root;
}

// The cab as the garage and the cab camera show it.
GameObject* BuildInterior(const std::string& id) {
    GameObject* root = GameObject::Create(id + "_mid");
    auto* cab = root->Add<Jov::TruckMidPolyProperties>();
    Child("Seats", root)->Add<engine::MeshRenderer>()->SetSharedMaterial(
        engine::BuiltIn::Load<engine::Material>(PaintPath(id, kInteriorPaint)).get());
    cab->lowInterior = Child("LowInterior", root);
    cab->highInterior = Child("HighInterior", root);
    cab->highInterior->SetActive(false);
    cab->speedArrow = Child("SpeedNeedle", root, {-0.6f, 2.1f, 3});
    cab->rpmArrow = Child("RevNeedle", root, {-0.4f, 2.1f, 3});
    cab->steeringWheel = &Child("SteeringWheel", root, {-0.5f, 2, 3})->transform();
    cab->cameraPosition = &Child("CameraPoint", root, {-0.5f, 2.6f, 2.4f})->transform();
    // The windscreen's dirt layer, which a wash clears.
    cab->bugWindow = Child("BugWindow", root, {0, 2.6f, 3.4f});
    cab->bugWindow->Add<engine::MeshRenderer>()->SetSharedMaterial(
        engine::BuiltIn::Load<engine::Material>(kBugWindowMaterial).get());
    return root;
}

// A body: its painted shell and the passenger door and window the truck hangs on its door pivot.
GameObject* BuildExterior(const std::string& id, const char* detail) {
    GameObject* root = GameObject::Create(id + detail);
    Child("Body", root)->Add<engine::MeshRenderer>()->SetSharedMaterials(PaintZones(id));
    auto* keeper = root->Add<Jov::CarMeshKeeper>();
    keeper->RightDoorTransform = &Child("RightDoor", root, {1.2f, 2, 2.6f})->transform();
    keeper->RightWindowTransform = &Child("RightWindow", root, {1.2f, 2.6f, 2.6f})->transform();
    return root;
}

GameObject* BuildOffroadParticle() {
    GameObject* root = GameObject::Create("OffroadParticle");
    auto* dust = root->Add<engine::ParticleSystem>();
    dust->emissionEnabled = false;
    return root;
}

GameObject* BuildLightInterior() {
    GameObject* root = GameObject::Create("LightInterior");
    Child("Light", root, {0, 2.8f, 2.4f})->Add<engine::Light>();
    return root;
}

GameObject* BuildTireChain() {
    GameObject* root = GameObject::Create("TireChain");
    root->Add<engine::MeshRenderer>();
    return root;
}

}  // namespace

std::vector<std::string> SeedTruckIds() {
    const auto path = platform::backend::service::DefaultSeedFolder() / "catalog_main.json";
    std::ifstream file(path);
    const auto catalogue = nlohmann::json::parse(file, nullptr, false);
    std::vector<std::string> ids;
    if (!catalogue.is_array()) {
        engine::Log::Error("Truck templates: cannot read " + path.string());
        return ids;
    }
    for (const auto& item : catalogue)
        if (item.is_object() && item.value("ItemClass", "") == "Truck" && item.contains("ItemId") &&
            item["ItemId"].is_string())
            ids.push_back(item["ItemId"].get<std::string>());
    return ids;
}

void RegisterTruckTemplates(const std::vector<std::string>& truckIds) {
    RegisterTruckLampTemplates();
    engine::BuiltIn::Register<engine::Material>(kLedMaterial, [] { return std::make_unique<engine::Material>(kLedCopy); });
    engine::BuiltIn::Register<engine::Material>(kBugWindowMaterial,
                                                [] { return std::make_unique<engine::Material>("BugWindow"); });
    for (const std::string& id : truckIds) {
        RegisterPaint(id);
        engine::BuiltIn::RegisterTemplate(kTruckFolder + id, [id] { return BuildTruck(id); });
        engine::BuiltIn::RegisterTemplate(kInteriorFolder + id + "_mid", [id] { return BuildInterior(id); });
        engine::BuiltIn::RegisterTemplate(Jov::TruckProperties::kExteriorFolder + id + "_high",
                                          [id] { return BuildExterior(id, "_high"); });
        engine::BuiltIn::RegisterTemplate(Jov::TruckProperties::kExteriorFolder + id + "_low",
                                          [id] { return BuildExterior(id, "_low"); });
    }
    engine::BuiltIn::RegisterTemplate(Jov::TruckProperties::kOffroadParticle, &BuildOffroadParticle);
    engine::BuiltIn::RegisterTemplate(Jov::TruckProperties::kLightInterior, &BuildLightInterior);
    engine::AssetCatalogue::RegisterTemplate(Jov::PartKeeperSimple::kChainAsset, &BuildTireChain);
}

}  // namespace content
