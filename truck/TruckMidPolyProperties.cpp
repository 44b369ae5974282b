/*
 * Keeps a cab model in step with the scene, the camera and the truck it belongs to. Starting sets
 * the shadows, wipers and rain windows once, and after that two events do the work: a camera
 * change swaps the detailed and simple parts, and a spawn rebuilds the passenger door's hierarchy.
 * Only the speed text is refreshed each frame. Parts a template lacks are skipped by the small
 * helpers at the top. The event hooks are not copied, so each copy registers its own when enabled.
 */
#include "truck/TruckMidPolyProperties.h"

#include <cmath>

#include "core/events/groups/Spawn.h"
#include "core/events/groups/UIGamePlay.h"
#include "core/helpers/NumberFloatManager.h"
#include "core/managers/GameManager.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/resources/Texture.h"
#include "engine/ui/Text.h"
#include "presentation/CameraManager.h"
#include "presentation/JovCameraTypeGame.h"
#include "truck/TruckProperties.h"
#include "truck/VehicleController.h"
#include "world/JovSceneManager.h"
#include "world/TruckPool.h"

namespace Jov {

namespace {

// Without a scene manager this is false for any type, so ShowWipers then shows the wipers and
// OnChangedCamera does nothing.
bool InScene(JovSceneType type) {
    return JovSceneManager::Instance && JovSceneManager::Instance->currentSceneType == type;
}

void CastShadows(const engine::Ref<engine::GameObject>& cab, engine::ShadowCastingMode mode) {
    if (!cab) return;
    for (engine::MeshRenderer* renderer : cab->FindAllBelow<engine::MeshRenderer>(true))
        renderer->shadowCastingMode = mode;
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// The wipers and door pivots are held as transforms, so this overload reaches the object behind
// them.
void SetActive(const engine::Ref<engine::Transform>& transform, bool active) {
    if (transform) transform->gameObject().SetActive(active);
}

void Hang(const engine::Ref<engine::GameObject>& object, engine::Transform* under) {
    if (object) object->transform().SetParent(under);
}

}  // namespace

void TruckMidPolyProperties::OnStarted() {
    CastShadows(highInterior, engine::ShadowCastingMode::TwoSided);
    CastShadows(lowInterior, engine::ShadowCastingMode::Off);
    ShowWipers();
    SetActive(frontRainWindow, false);
    SetActive(leftRainWindow, false);
    SetActive(rightRainWindow, false);
}

void TruckMidPolyProperties::ShowWipers() {
    const bool show = !InScene(JovSceneType::MenuScene);
    for (const auto& wiper : wipers) SetActive(wiper, show);
}

void TruckMidPolyProperties::OnEnabled() {
    _hooks.Add(Events::UIGamePlay::ChangedCamera, {this, &TruckMidPolyProperties::OnChangedCamera});
    _hooks.Add(Events::Spawn::GameTruckSpawned, {this, &TruckMidPolyProperties::OnGameTruckSpawned});
}

void TruckMidPolyProperties::OnDisabled() {
    _hooks.RemoveAll();
}

void TruckMidPolyProperties::OnFrame() {
    // With no text or no current controller, the last text written stays in place.
    if (!interiorSpeedText || !GameManager::Instance || !GameManager::Instance->rccController) return;
    const float speed = GameManager::Instance->rccController->speed;
    // Rounds to the nearest whole number, where a bare cast would cut the fraction off: 79.6 shows
    // as 80, not 79.
    interiorSpeedText->setText(NumberFloatManager::NumberWithComma(static_cast<int>(std::lround(speed))));
}

void TruckMidPolyProperties::OnGameTruckSpawned(TruckPool& truck) {
    // These checks and the next come before the first move, so a model or truck without the needed
    // pivots keeps its hierarchy untouched instead of ending half rehung.
    if (!rightDoorHPParent || !rightDoorLPParent || !truck.RCC || !truck.TruckProperties) return;
    const engine::Ref<engine::GameObject> mainParent = truck.TruckProperties->rightDoorMainParent;
    if (!mainParent) return;
    Hang(rightDoorHp, rightDoorHPParent.get());
    // The window's parent is moved, not the window itself, so whatever else hangs under that
    // parent comes along.
    if (RWindow && RWindow->transform().parent()) RWindow->transform().parent()->SetParent(rightDoorHPParent.get());
    Hang(rightDoorLp, rightDoorLPParent.get());
    // The finished chain runs from this model to the truck's door pivot, then to the detailed and
    // simple pivots, then to their doors. Turning the one door pivot therefore swings both
    // versions, whichever is visible.
    rightDoorHPParent->SetParent(&mainParent->transform());
    rightDoorLPParent->SetParent(&mainParent->transform());
    mainParent->transform().SetParent(&transform());
}

void TruckMidPolyProperties::OnChangedCamera() {
    if (!InScene(JovSceneType::GameScene)) return;
    // A missing camera manager counts as being outside, which shows the simple cab.
    const bool inside =
        CameraManager::Instance && CameraManager::Instance->ActiveCameraTypeGame() == JovCameraTypeGame::Inside;
    SetActive(highInterior, inside);
    // The door pivots need their own switch: after a spawn they hang under the truck's door pivot,
    // so hiding an interior need not hide them.
    SetActive(rightDoorHPParent, inside);
    SetActive(lowInterior, !inside);
    SetActive(rightDoorLPParent, !inside);
    ShowWipers();
}

ENGINE_COPYABLE_DEFINE(TruckMidPolyProperties, engine::Component, bodyMaterial, bodyKit, highIntSteeringWheel,
                       lowIntSteeringWheel, lowInterior, highInterior, speedArrow, rpmArrow, MainBody, LWindow,
                       RWindow, SunWisor, frontRainWindow, leftRainWindow, rightRainWindow, steeringWheel,
                       insideRGBLight, brakeIndicator, dippedBeamIndicator, engineWarningIndicator, fuelIndicator,
                       hazardIndicator, highBeamIndicator, wiperIndicator, leftSignalIndicator, rightSignalIndicator,
                       neon, tempCarLOD, started, cameraPosition, dirtTexture, bugWindow, wipers,
                       wipersAnimatedPoint, wiperWater, blurValue, waterValue, interiorSpeedText, rightDoorHPParent,
                       rightDoorLPParent, rightDoorHp, rightDoorLp);

}  // namespace Jov
