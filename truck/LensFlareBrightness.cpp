/*
 * Computes a flare's brightness each frame as a distance falloff times a lamp-state factor. The
 * Changed handlers only store that factor, and the next frame applies it. The corner to measure
 * from is picked once, at start, from pivots copied out of the lights controller. Signal flares
 * differ: their factor is the pulse that LightsController::OnFrame has just written into the flare
 * itself.
 */
#include "truck/LensFlareBrightness.h"

#include "engine/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/rendering/Camera.h"
#include "presentation/CameraManager.h"
#include "world/JovSceneManager.h"

namespace Jov {

namespace {

float DistanceTo(const engine::Transform& from, const engine::Ref<engine::Transform>& pivot) {
    // A missing corner counts as infinitely far and loses to one that exists. With all four
    // missing the choice ends on an empty reference, which OnFrame handles.
    return pivot ? engine::Vector3::Distance(from.position(), pivot->position()) : engine::Mathf::Infinity;
}

}  // namespace

// Found when made: a group switches its flares off at once, and they hear their first change before they start.
void LensFlareBrightness::OnCreated() {
    if (!lightsController) lightsController = gameObject().FindAbove<LightsController>();
}

void LensFlareBrightness::OnStarted() {
    lensFlare = gameObject().Get<engine::LensFlare>();
    if (lightsController) {
        frontPivotRight = lightsController->frontLensPivotRight;
        frontPivotLeft = lightsController->frontLensPivotLeft;
        backPivotRight = lightsController->backLensPivotRight;
        backPivotLeft = lightsController->backLensPivotLeft;
    }
    ChoosePivot();
    const bool inMenu =
        JovSceneManager::Instance && JovSceneManager::Instance->currentSceneType == JovSceneType::MenuScene;
    menuMultiplier = lensType == LensType::brake && inMenu ? kMenuBrakeMultiplier : 1;
}

// The nearer front corner when the front right one is nearer than the back right one, else the nearer back
// corner; ties go to the right-hand corner.
void LensFlareBrightness::ChoosePivot() {
    const engine::Transform& here = transform();
    const float frontRight = DistanceTo(here, frontPivotRight);
    const float backRight = DistanceTo(here, backPivotRight);
    if (frontRight < backRight)
        currentPivot = DistanceTo(here, frontPivotLeft) < frontRight ? frontPivotLeft : frontPivotRight;
    else
        currentPivot = DistanceTo(here, backPivotLeft) < backRight ? backPivotLeft : backPivotRight;
}

void LensFlareBrightness::OnFrame() {
    const engine::Camera* camera = CameraManager::Instance ? CameraManager::Instance->mainCamera.get() : nullptr;
    if (!camera || !lensFlare) return;
    // A truck without its corners measures from the flare itself.
    const engine::Vector3 measured = currentPivot ? currentPivot->position() : transform().position();
    distance = engine::Vector3::Distance(camera->transform().position(), measured);
    // With startBrightness 1 and the camera 6 m away this is 1 - 6 / 15 = 0.6. Beyond 15 m it
    // turns negative, and the clamps below make that 0.
    const float faded = startBrightness - distance / kDistanceDivider;
    if (lensType == LensType::signal) {
        // The controller has to write the raw pulse before this runs in a frame, since the result
        // overwrites it. A pulse of 0.1 becomes 0.4, and a falloff of 0.6 is cut to 0.4, giving
        // 0.16.
        currentBrightness = lensFlare->brightness * kSignalGain;
        lensFlare->brightness = engine::Mathf::Clamp(faded, 0.0f, kSignalCeiling) * currentBrightness;
        return;
    }
    lensFlare->brightness = menuMultiplier * engine::Mathf::Clamp(faded, 0.0f, startBrightness) * currentBrightness;
}

void LensFlareBrightness::ChangedFrontLightStatus(LightsController::FrontLightStatus left) {
    using Front = LightsController::FrontLightStatus;
    if (lensType != LensType::front || !lightsController) return;
    // The argument is the state before the change, so each case sets the factor of its successor:
    // leaving offLight means the dipped beam is now lit.
    switch (left) {
        case Front::offLight: currentBrightness = lightsController->shortLightVal; break;
        case Front::shortLight: currentBrightness = lightsController->longLightVal; break;
        case Front::longLight: currentBrightness = 0; break;
    }
}

void LensFlareBrightness::ChangedBrakeLightStatus(LightsController::BrakeLightStatus entered) {
    using Brake = LightsController::BrakeLightStatus;
    if (lensType != LensType::brake) return;
    switch (entered) {
        case Brake::brakeLightOn: currentBrightness = kBrakeLit; break;
        case Brake::backLightOn: currentBrightness = kTailLit; break;
        case Brake::off: currentBrightness = 0; break;
    }
}

void LensFlareBrightness::ChangedReverseLightStatus(LightsController::ReverseLightStatus entered) {
    if (lensType != LensType::reverse) return;
    const bool lit = entered == LightsController::ReverseLightStatus::reverseLight;
    currentBrightness = lit && lightsController ? lightsController->reverseLightVal : 0;
}

}  // namespace Jov
