/*
 * Assembles a truck when it starts and then keeps its cab light matched to the sky's. The start
 * takes one of two paths: another player's truck gets a simple exterior and loses its local
 * systems, while a player truck gets the detailed exterior and an off-road particle object. Both
 * then share the door, accessory, mirror and cab light steps. The build must come first, because
 * it finds the door and window that the door step hangs. Copying is written out at the end in two
 * parts, one that adds the component and one that fills it.
 */
#include "truck/TruckProperties.h"

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/audio/AudioReverbZone.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Projector.h"
#include "engine/resources/BuiltIn.h"
#include "engine/resources/Template.h"
#include "engine/resources/Texture.h"
#include "multiplayer/CarNameCanvasController.h"
#include "platform/sky/Sky.h"
#include "platform/vehicle/VehicleChassis.h"
#include "presentation/EnvironmentManagerGame.h"
#include "truck/CarInputListener.h"
#include "truck/CarMeshKeeper.h"
#include "truck/InteriorSystem.h"
#include "truck/LightsController.h"
#include "truck/VehicleController.h"
#include "world/JovSceneManager.h"
#include "world/SpawnManager.h"
#include "world/TruckPool.h"

namespace Jov {

namespace {

// A copy of the template at that path under `parent`, at its origin; none (logged) when there is no such
// template or no parent.
engine::GameObject* PlaceUnder(const std::string& path, engine::GameObject* parent) {
    // Testing the parent here lets callers pass null when the truck has no controller or no
    // chassis: the result is a warning and no object.
    const auto source = engine::BuiltIn::Load(path);
    if (!source || !parent) {
        engine::Log::Warning("TruckProperties: cannot place " + path);
        return nullptr;
    }
    engine::Log::Info("loaded: resources " + path);
    engine::GameObject* made = engine::BuiltIn::Instantiate(source, parent);
    if (!made) return nullptr;
    // Clears any offset or turn the template was saved with, so the part lines up with its parent.
    // Scale is left alone.
    made->transform().setLocalPosition(engine::Vector3::zero());
    made->transform().setLocalRotation(engine::Quaternion::identity());
    return made;
}

// Handles one match per call: the first T found is destroyed, and any further ones stay. The
// component itself is passed on, not the object that carries it.
template <class T>
void DestroyBelow(const engine::GameObject& root) {
    if (T* found = root.FindBelow<T>(true)) engine::World::Destroy(found);
}

}  // namespace

void TruckProperties::OnStarted() {
    // An environment truck stays just as its template made it: no exterior, hinges, mirror setup
    // or cab light are added.
    if (environmentCar) return;
    if (otherCar)
        BuildOtherPlayersTruck();
    else
        BuildPlayersTruck();
    // Must follow the build, since BuildPlayersTruck fills in the door and window references from
    // the exterior it has just placed.
    HangPassengerDoor();
    // Matches "_low" anywhere in the name, not just at its end, so an object called "cab_low_2"
    // also goes without hinges.
    if (gameObject().name().find("_low") == std::string::npos) HingeAccessoryPoints();
    SetUpMirrorCameras();
    MakeCabLight();
}

void TruckProperties::BuildOtherPlayersTruck() {
    auto* controller = Get<VehicleController>();
    PlaceUnder(kExteriorFolder + itemID + "_low", controller ? controller->chassis.get() : nullptr);
    // Another player's truck is driven by its owner's messages: no wheels, chassis physics, lights, cab or
    // input of its own.
    if (controller && controller->FrontRightWheelCollider) {
        // The wheels' container is found through one wheel: the parent of the front right collider
        // goes, with everything below it.
        engine::GameObject* wheels = controller->FrontRightWheelCollider->gameObject().parent();
        // Never the truck itself, for a template that keeps its wheels directly on the root.
        if (wheels && wheels != &gameObject()) engine::World::Destroy(wheels);
    }
    DestroyBelow<platform::vehicle::VehicleChassis>(gameObject());
    DestroyBelow<engine::Projector>(gameObject());
    DestroyBelow<LightsController>(gameObject());
    DestroyBelow<InteriorSystem>(gameObject());
    DestroyBelow<CarInputListener>(gameObject());
    DestroyBelow<engine::AudioReverbZone>(gameObject());
    // Comes last because the steps above still read the chassis and the wheel collider through the
    // controller.
    if (controller) engine::World::Destroy(controller);
}

void TruckProperties::BuildPlayersTruck() {
    auto* controller = Get<VehicleController>();
    // The exterior goes on this truck. Its id is the one the spawner is placing when this is that truck; a
    // player truck placed otherwise (a template set down in a scene) uses its own.
    std::string id = itemID;
    if (SpawnManager::Instance) {
        const auto& current = *SpawnManager::Instance->currentTruckPool;
        // Comparing controllers tells whether the spawner is placing this very truck. With an
        // empty ItemId the truck falls back to its own id.
        if (current.RCC.get() == controller && !current.ItemId.empty()) id = current.ItemId;
    }
    engine::GameObject* exterior =
        PlaceUnder(kExteriorFolder + id + "_high", controller ? controller->chassis.get() : nullptr);
    if (exterior) {
        // The door and window belong to the exterior, so they can be known only once it is placed.
        // A part the keeper does not name leaves the field at its earlier value.
        if (auto* keeper = exterior->FindBelow<CarMeshKeeper>(true)) {
            if (keeper->RightDoorTransform) rightDoorObject = &keeper->RightDoorTransform->gameObject();
            if (keeper->RightWindowTransform) rightWindowObject = &keeper->RightWindowTransform->gameObject();
        }
    }
    // Sits on the truck's root, not under the exterior. If placing fails the field becomes null,
    // whatever it held before.
    offroadParticle = PlaceUnder(kOffroadParticle, &gameObject());
}

void TruckProperties::HangPassengerDoor() {
    // Without a pivot, the door and window stay where the exterior has them.
    if (!rightDoorMainParent) return;
    if (rightDoorObject) {
        // The pivot itself moves only when there is a door to hang, and it moves before the door
        // joins it. TruckMidPolyProperties may later move the same pivot under its own model, when
        // the spawn event arrives.
        if (barBullPoint) rightDoorMainParent->transform().SetParent(barBullPoint.get());
        rightDoorObject->transform().SetParent(&rightDoorMainParent->transform());
    }
    if (rightWindowObject) rightWindowObject->transform().SetParent(&rightDoorMainParent->transform());
}

void TruckProperties::HingeAccessoryPoints() {
    auto* body = Get<engine::Rigidbody>();
    // The axes differ on purpose of use: the window point swings about a diagonal, the windshield
    // point only about x.
    const std::pair<engine::Transform*, engine::Vector3> points[] = {{accWindowPoint.get(), {1, 1, 1}},
                                                                     {accWindshieldPoint.get(), {1, 0, 0}}};
    for (const auto& [point, axis] : points) {
        if (!point) continue;
        // A hinge ties two bodies together, so the point needs a body of its own before it can be
        // joined to the truck's.
        auto* pointBody = point->gameObject().Require<engine::Rigidbody>();
        auto* hinge = point->gameObject().Add<engine::HingeJoint>();
        hinge->axis = axis;
        hinge->connectedBody = body;
        pointBody->angularDrag = kAccessoryAngularDrag;
    }
    // Interpolation smooths the drawn motion between physics steps. Only the window point gets it;
    // the windshield point keeps its default.
    if (accWindowPoint)
        accWindowPoint->gameObject().Require<engine::Rigidbody>()->interpolation =
            engine::RigidbodyInterpolation::Interpolate;
}

void TruckProperties::SetUpMirrorCameras() {
    for (engine::Camera* mirror : {leftCamera.get(), rightCamera.get()}) {
        if (!mirror) continue;
        // Replaces the whole mask, so a layer not named here never shows in the mirrors. A new
        // layer that should be visible in them has to be added to this list.
        mirror->cullingMask =
            engine::LayerMask::FromNames({"Default", "TransparentFX", "Ignore Raycast", "RCC", "Water", "UI",
                                          "Trailer", "RCC_HEAD", "Way", "Traffic_AI", "Garage"});
        mirror->clearFlags = engine::CameraClearFlags::Skybox;
    }
}

void TruckProperties::MakeCabLight() {
    if (engine::GameObject* cabLight = PlaceUnder(kLightInterior, &gameObject())) {
        // Overrides the level rotation PlaceUnder has just set.
        cabLight->transform().setLocalRotation(engine::Quaternion::Euler(40, 180, 0));
        lightInterior = cabLight->FindBelow<engine::Light>(true);
        // The light is switched off twice over, by its object here and by its own flag below, so
        // both must be turned on before it shines.
        cabLight->SetActive(false);
        if (lightInterior) lightInterior->setEnabled(false);
    }
    const bool gameScene =
        JovSceneManager::Instance && JovSceneManager::Instance->currentSceneType == JovSceneType::GameScene;
    // Outside the game scene, or without a sky, todLight keeps the value it had. If that is empty,
    // OnFrame leaves the cab light alone.
    if (gameScene && EnvironmentManagerGame::Instance && EnvironmentManagerGame::Instance->skyMain)
        todLight = EnvironmentManagerGame::Instance->skyMain->light;
}

void TruckProperties::OnFrame() {
    if (!lightInterior || !todLight) return;
    // Follows the sky's light even while the cab light is off, so it has the right strength and
    // colour the moment it is switched on. The colour is taken unchanged; only the strength is
    // divided down.
    lightInterior->intensity = todLight->intensity / kCabLightDimming;
    lightInterior->color = todLight->color;
}

// Adds a blank component only; its values come from CopyFieldsTo.
engine::Component* TruckProperties::AddCopyTo(engine::GameObject& engineCopyTarget) const {
    return engineCopyTarget.Add<TruckProperties>();
}

// Every reference into the truck's tree is listed, so a copy points at its own parts. The list is longer than
// one field list of the copy macros takes, so it is given in two. The rolling-sound object is left out: it
// registers itself on its own truck when it starts.
void TruckProperties::CopyFieldsTo(engine::Component& engineCopy, const engine::CopyMap& engineCopyMap) const {
    // A new field can go in either list, but it must be in one of them, or copies will start with
    // its initialiser instead of the template's value.
    ENGINE_DETAIL_COPY_FIELDS(TruckProperties, engine::Component,
                              itemID, bodyMaterial, hoodMaterial, roofMaterial, rimMaterial, interiorMaterial,
                              bodyKit, stockHandling, curveHandlingSpeed, highIntSteeringWheel,
                              lowIntSteeringWheel, lowInterior, highInterior, leftCamera, rightCamera,
                              speedArrow, rpmArrow, MainBody, LWindow, RWindow, SunWisor, frontRainWindow,
                              leftRainWindow, rightRainWindow, steeringWheel, insideRGBLight,
                              rpmArrowMultiplier, brakeIndicator, dippedBeamIndicator, engineWarningIndicator,
                              fuelIndicator, hazardIndicator, highBeamIndicator, wiperIndicator,
                              leftSignalIndicator, rightSignalIndicator, neon, suspensionSoundPefab,
                              SusSoundLimit, jointTrailer, tempCarLOD, started, cameraPosition)
    ENGINE_DETAIL_FOR_EACH(ENGINE_DETAIL_COPY_FIELD,
                           enterPoint, insideCameraTransform, LeftBackCameraTransform,
                           RightBackCameraTransform, assistantRayDistance, frontTransform, driverTransform,
                           hitchhikingTransform, carFuelTransform, accWindowPoint, accConsolePoint,
                           accLeftWindowPoint, accWindshieldPoint, accFanPoint, accEmojiPoint, barBullPoint,
                           wipers, wipersAnimatedPoint, wiperWater, dirtTexture, lowMainTexture, bugWindow,
                           fuelPointForMenu, onMissionPointForMenu, tpsHeightOffset, tpsDistanceOffset,
                           tpsHeightTrailerOffset, tpsDistanceTrailerOffset, cameraPrp, backReference, lightInterior,
                           todLight, brakeMat, frontLightMat, ledProjector, shadowProxyMesh, aoTexture,
                           rightDoorMainParent, rightDoorObject, rightWindowObject, rightCarDoorProperties,
                           defaultOffroad, otherCar, environmentCar, offroadParticle, carNameCanvasController)
}

}  // namespace Jov
