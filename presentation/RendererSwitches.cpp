/*
 * Applies one-time settings to an object at creation or start: shadow flags or visibility for the
 * mesh renderers that FindAllBelow returns, and a virtual camera handed to the camera manager.
 * Nothing here runs per frame, so renderers added below later are not touched unless EditRenderers
 * is called again.
 */
#include "presentation/RendererSwitches.h"

#include "engine/GameObject.h"
#include "engine/rendering/MeshRenderer.h"
#include "platform/camerarig/VirtualCameraBase.h"
#include "presentation/CameraManager.h"

namespace Jov {

void MeshShadowEditor::EditRenderers() {
    const auto renderers = gameObject().FindAllBelow<engine::MeshRenderer>();
    for (i = 0; i < static_cast<int>(renderers.size()); ++i) {
        engine::MeshRenderer* renderer = renderers[static_cast<std::size_t>(i)];
        // A renderer that is disabled at this moment keeps its own shadow settings, even if it is
        // enabled afterwards.
        if (!renderer->enabled()) continue;
        if (editCastingShadows)
            renderer->shadowCastingMode = castShadows ? engine::ShadowCastingMode::On : engine::ShadowCastingMode::Off;
        if (editReceivingShadows) renderer->receiveShadows = receiveShadows;
    }
}

void MeshShadowEditor::OnCreated() {
    if (!callManually && !useStart) EditRenderers();
}

void MeshShadowEditor::OnStarted() {
    if (useStart && !callManually) EditRenderers();
}

void DisableMeshRendererInChildren::OnCreated() {
    for (engine::MeshRenderer* renderer : gameObject().FindAllBelow<engine::MeshRenderer>())
        if (renderer->enabled()) renderer->setEnabled(false);
}

void AvatarCameraSetter::OnStarted() {
    if (!CameraManager::Instance) return;
    if (auto* camera = gameObject().Get<platform::camerarig::VirtualCameraBase>())
        CameraManager::Instance->avatarCamera = camera;
}

}  // namespace Jov
