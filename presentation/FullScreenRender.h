#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/rendering/CommandBuffer.h"
#include "engine/rendering/Material.h"

namespace Jov {

// On a camera: before the opaque pass the camera draws a low-resolution full-screen picture made by
// `material`'s shader, over which the scene is then drawn.
class FullScreenRender : public engine::Component {
public:
    // The shader property naming the temporary low-resolution target.
    static constexpr const char* kLowResTarget = "_LowResRenderTarget";

    engine::Ref<engine::Material> material;
    int width = 100;
    int height = 100;

    // Builds the command buffer and attaches it to the camera on this object.
    void OnCreated() override;

    // None until created, or on an object without a camera.
    const engine::CommandBuffer* commandBuffer() const { return buffer_.get(); }

private:
    std::unique_ptr<engine::CommandBuffer> buffer_;

public:
    // A copy builds its own buffer for its own camera.
    ENGINE_COPYABLE(engine::Component, material, width, height);
};

}  // namespace Jov
