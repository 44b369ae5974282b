/*
 * Looks up both cameras at start, the scope camera first, so the main-camera hook is handed a
 * canvas whose scope lookup is done.
 */
#include "platform/character/AimCanvas.h"

#include "engine/GameObject.h"
#include "engine/rendering/Cameras.h"
#include "platform/character/CharacterKitHooks.h"

namespace platform::character {

void AimCanvas::OnStarted() {
    if (!scopeCamera) scopeCamera = gameObject().FindBelow<engine::Camera>(true);
    mainCamera_ = engine::Cameras::Main();
    if (auto& hook = CharacterKitHooks::Current().mainCamera)
        if (engine::Camera* camera = hook(*this)) mainCamera_ = camera;
}

}  // namespace platform::character
