/*
 * Records its drawing commands once, at creation, and leaves the camera to run them with each
 * render. Later changes to the size or material fields do not reach the recorded buffer.
 */
#include "presentation/FullScreenRender.h"

#include "engine/rendering/Camera.h"

namespace Jov {

void FullScreenRender::OnCreated() {
    engine::Camera* camera = Get<engine::Camera>();
    if (!camera) return;
    buffer_ = std::make_unique<engine::CommandBuffer>("FullScreenRender");
    buffer_->GetTemporaryTarget(kLowResTarget, width, height, 0, engine::FilterMode::Trilinear,
                                engine::RenderTextureFormat::ARGB32);
    buffer_->Blit(kLowResTarget, kLowResTarget, material.get());
    buffer_->Blit(kLowResTarget, engine::CommandBuffer::kCameraTarget);
    // The release is recorded too, so the target lives only while the buffer runs.
    buffer_->ReleaseTemporaryTarget(kLowResTarget);
    camera->AddCommandBuffer(engine::CameraEvent::BeforeForwardOpaque, buffer_.get());
}

}  // namespace Jov
