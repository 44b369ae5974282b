#pragma once

#include <utility>
#include <vector>

#include "engine/CopyFields.h"
#include "engine/Component.h"
#include "engine/Layers.h"
#include "engine/Ref.h"
#include "engine/math/Ray.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/resources/RenderTexture.h"

namespace engine {

class CommandBuffer;

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };
enum class RenderingPath { UsePlayerSettings, Forward, Deferred };
// Points of a camera's frame a command buffer can run at, in frame order.
enum class CameraEvent {
    BeforeForwardOpaque,
    AfterForwardOpaque,
    BeforeImageEffects,
    AfterImageEffects,
    AfterEverything,
};

// A camera. Nothing is drawn; its settings are read back, and its renders are counted. Screen conversions use
// the target texture's size when it has one, else the screen's. Effects sit beside it on its object.
class Camera : public Component {
public:
    // The tag content gives the main camera's object.
    static constexpr const char* kMainCameraTag = "MainCamera";

    float fieldOfView = 60;  // vertical, in degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    bool orthographic = false;
    float orthographicSize = 5;  // half the view's height in world units
    LayerMask cullingMask = LayerMask::Everything();
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor = Color::black();
    float depth = 0;  // cameras of lower depth render first
    RenderingPath renderingPath = RenderingPath::UsePlayerSettings;
    Ref<RenderTexture> targetTexture;

    // Width over height: the value set, else the pixel size's.
    float aspect() const;
    void setAspect(float aspect) { aspect_ = aspect; }
    void ResetAspect() { aspect_ = 0; }
    int pixelWidth() const;
    int pixelHeight() const;

    // Renders once now, enabled or not: the pre-render calls and command buffers run, the target (created
    // first when it is not) is marked drawn.
    void Render();
    int RenderCount() const { return renderCount_; }
    // What a frame does for every enabled camera: the same pass, not counted as a Render() call.
    void RenderFrame() { RunPass(); }

    // Screen points are in pixels from the bottom-left corner, viewport points in 0..1; z is the distance
    // along the camera's forward axis.
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
    Vector3 ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // From the screen point on the near plane into the world.
    Ray ViewportPointToRay(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

    void AddCommandBuffer(CameraEvent event, CommandBuffer* buffer);
    void RemoveCommandBuffer(CameraEvent event, CommandBuffer* buffer);
    void RemoveAllCommandBuffers() { commandBuffers_.clear(); }

    void OnEnabled() override;
    // The live buffers at that point, in the order added.
    std::vector<CommandBuffer*> CommandBuffers(CameraEvent event) const;

private:
    void RunPass();
    // Half the view's height at distance 1 (perspective) or in world units (orthographic).
    float HalfHeight() const;

    float aspect_ = 0;  // 0: from the pixel size
    int renderCount_ = 0;
    std::vector<std::pair<CameraEvent, Ref<CommandBuffer>>> commandBuffers_;

public:
    // Command buffers are attached by code to one camera; a copy starts without them.
    ENGINE_COPYABLE(Component, fieldOfView, nearClipPlane, farClipPlane, orthographic, orthographicSize, cullingMask,
                    clearFlags, backgroundColor, depth, renderingPath, targetTexture, aspect_);
};

}  // namespace engine
