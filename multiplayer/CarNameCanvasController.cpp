/*
 * Keeps a name label turned towards the main camera and passes on its text and visibility.
 */
#include "multiplayer/CarNameCanvasController.h"

#include "engine/GameObject.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Text.h"
#include "presentation/CameraManager.h"

namespace TorvenNet_::Components::Custom {

ENGINE_COPYABLE_DEFINE(CarNameCanvasController, engine::Component, playerNameText);

namespace {

// Null while there is no camera manager or it has no main camera; both callers check for that.
engine::Camera* MainCamera() {
    const Jov::CameraManager* cameras = Jov::CameraManager::Instance.get();
    return cameras ? cameras->mainCamera.get() : nullptr;
}

}  // namespace

void CarNameCanvasController::SetDisplayName(const std::string& displayName) {
    if (engine::Text* text = playerNameText.get()) text->setText(displayName);
}

void CarNameCanvasController::SetActive(bool active) { gameObject().SetActive(active); }

void CarNameCanvasController::OnStarted() {
    if (engine::Camera* camera = MainCamera()) currentCamera = &camera->transform();
}

void CarNameCanvasController::OnFrame() {
    engine::Camera* camera = MainCamera();
    if (!camera) return;
    // Looked up again each frame, so a camera that appears late or is replaced is picked up.
    currentCamera = &camera->transform();
    const engine::Vector3 eye = currentCamera->position();
    // The target takes the label's own height, which keeps it upright: with the eye at (10, 8, 5)
    // and the label at height 3, it looks at (10, 3, 5).
    transform().LookAt({eye.x, transform().position().y, eye.z}, engine::Vector3::up());
}

}  // namespace TorvenNet_::Components::Custom
