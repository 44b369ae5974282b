/*
 * Converts points between world, viewport and screen space and runs the camera's render pass. Both
 * conversion directions share HalfHeight() and aspect(), so a change to one must be mirrored in
 * the other or round trips break. Pixel sizes are read afresh on each call, from the target
 * texture or the screen. A pass keeps a fixed order: pre-render handlers, then command buffers
 * event by event, then the target.
 */
#include "engine/rendering/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/rendering/CommandBuffer.h"
#include "engine/rendering/IPreRenderHandler.h"
#include "engine/rendering/RenderBookkeeping.h"

namespace engine {

int Camera::pixelWidth() const {
    const RenderTexture* target = targetTexture.get();
    return target ? target->width() : App::ScreenWidth();
}

int Camera::pixelHeight() const {
    const RenderTexture* target = targetTexture.get();
    return target ? target->height() : App::ScreenHeight();
}

float Camera::aspect() const {
    // Zero or a negative value means unset. A 1920 by 1080 target then gives about 1.78, and a
    // height of 0 gives 1 instead of a division by zero.
    if (aspect_ > 0) return aspect_;
    const int height = pixelHeight();
    return height > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(height) : 1.0f;
}

void Camera::Render() {
    // Counted before the pass, so a pre-render handler that reads RenderCount() sees this render
    // included.
    ++renderCount_;
    RunPass();
}

// Enabled cameras render every frame, so the frame's render stage must run.
void Camera::OnEnabled() { RenderBookkeeping::Current(); }

void Camera::RunPass() {
    for (IPreRenderHandler* handler : gameObject().GetAll<IPreRenderHandler>()) {
        // Handlers that are not components, and disabled ones, are skipped.
        const auto* component = dynamic_cast<const Component*>(handler);
        if (component && component->enabled()) handler->OnPreRender();
    }
    // Buffers added or removed by a pre-render call count from this pass on.
    for (const CameraEvent event : {CameraEvent::BeforeForwardOpaque, CameraEvent::AfterForwardOpaque,
                                    CameraEvent::BeforeImageEffects, CameraEvent::AfterImageEffects,
                                    CameraEvent::AfterEverything})
        for (CommandBuffer* buffer : CommandBuffers(event)) buffer->Executed();
    if (RenderTexture* target = targetTexture.get()) {
        // A target that cannot be created stays unmarked, though the handlers and buffers have
        // already run.
        if (target->IsCreated() || target->Create()) target->MarkRendered();
    }
}

float Camera::HalfHeight() const {
    return orthographic ? orthographicSize : std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Transform& t = transform();
    const Vector3 local = t.rotation().Inverse() * (world - t.position());
    const float halfHeight = HalfHeight();
    const float halfWidth = halfHeight * aspect();
    // A perspective view widens with distance; a point in the camera's own plane has no screen place.
    const float scale = orthographic ? 1.0f : local.z;
    if (scale == 0) return {0.5f, 0.5f, local.z};
    // At 60 degrees the half height is about 0.577, so at z = 10 a local y of 5.77 maps to 1, the
    // top edge. Behind a perspective camera z is negative and x and y come out mirrored, so
    // callers must check z.
    return {local.x / (scale * halfWidth) * 0.5f + 0.5f, local.y / (scale * halfHeight) * 0.5f + 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Transform& t = transform();
    const float halfHeight = HalfHeight();
    const float halfWidth = halfHeight * aspect();
    // In perspective a z of 0 collapses every viewport point onto the camera's position.
    const float scale = orthographic ? 1.0f : viewport.z;
    const Vector3 local{(viewport.x * 2 - 1) * halfWidth * scale, (viewport.y * 2 - 1) * halfHeight * scale,
                        viewport.z};
    return t.position() + t.rotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    const float width = static_cast<float>(std::max(1, pixelWidth()));
    const float height = static_cast<float>(std::max(1, pixelHeight()));
    return {screen.x / width, screen.y / height, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    return {viewport.x * static_cast<float>(pixelWidth()), viewport.y * static_cast<float>(pixelHeight()), viewport.z};
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    const Vector3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    if (orthographic) return Ray(nearPoint, transform().forward());
    // A second point one unit deeper gives the direction, which fans out across a perspective
    // view.
    const Vector3 farPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane + 1});
    return Ray(nearPoint, farPoint - nearPoint);
}

void Camera::AddCommandBuffer(CameraEvent event, CommandBuffer* buffer) {
    if (buffer) commandBuffers_.emplace_back(event, Ref<CommandBuffer>(buffer));
}

void Camera::RemoveCommandBuffer(CameraEvent event, CommandBuffer* buffer) {
    // Drops every entry of this pair, as AddCommandBuffer accepts duplicates; entries at other
    // events stay.
    std::erase_if(commandBuffers_, [&](const auto& entry) { return entry.first == event && entry.second == buffer; });
}

std::vector<CommandBuffer*> Camera::CommandBuffers(CameraEvent event) const {
    std::vector<CommandBuffer*> buffers;
    for (const auto& [at, buffer] : commandBuffers_)
        if (at == event && buffer) buffers.push_back(buffer.get());
    return buffers;
}

}  // namespace engine
