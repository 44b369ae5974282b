#include "truck/FrontLens.h"

#include "engine/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/math/Mathf.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Cameras.h"
#include "truck/LightsController.h"
#include "world/JovSceneManager.h"

namespace Jov {

void FrontLens::OnStarted() {
    lensFlare = gameObject().Get<engine::LensFlare>();
    if (lensFlare) startBrightness = lensFlare->brightness;
    const bool inMenu =
        JovSceneManager::Instance && JovSceneManager::Instance->currentSceneType == JovSceneType::MenuScene;
    menuMultiplier = inMenu ? kMenuMultiplier : 1;
    ChoosePivot();
}

// The nearer of the two shared pivots, the right one on a tie.
void FrontLens::ChoosePivot() {
    if (!pivotRight || !pivotLeft) {
        currentPivot = pivotRight ? pivotRight : pivotLeft;
        return;
    }
    const engine::Vector3 here = transform().position();
    const float right = engine::Vector3::Distance(here, pivotRight->position());
    const float left = engine::Vector3::Distance(here, pivotLeft->position());
    currentPivot = left < right ? pivotLeft : pivotRight;
}

void FrontLens::OnFrame() {
    if (!lensFlare) return;
    if (!currentPivot) ChoosePivot();
    // The pivots are placed by the scene or template, not by the game: without one, the main camera or the
    // truck's lights there is nothing to measure and the flare stays as it is.
    const auto* lights = gameObject().FindAbove<LightsController>();
    const engine::Camera* camera = engine::Cameras::Main();
    if (!currentPivot || !lights || !camera) return;
    distance = engine::Vector3::Distance(camera->transform().position(), currentPivot->position());
    currentBrightness = lights->longLightVal;
    const float dimmed = startBrightness + distance * distance * distanceMultiply / (distanceDivider * kDistanceScale);
    lensFlare->brightness = menuMultiplier * engine::Mathf::Clamp(dimmed, 0.0f, startBrightness) * currentBrightness;
}

}  // namespace Jov
