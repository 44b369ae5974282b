#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/rendering/Camera.h"

namespace Jov {

// Tries out the minimap's two orthographic cameras: the minimap camera stays at the world origin and the
// world camera follows it scaled down by their size ratio, shifted by two offsets; zoom changes both sizes
// within fixed bounds. A developer aid of the developer test scene.
class TestMinimap : public engine::Component {
public:
    engine::Ref<engine::Camera> minimapCamera;
    engine::Ref<engine::Camera> minimapWorldCamera;
    // Fixed bounds of the minimap camera's size, not set by the scene.
    float zoomOutMin = 30;
    float zoomOutMax = 14000;
    // The minimap camera's size over the world camera's, taken when the component starts.
    float multiplier = 0;
    float rightforward = 0;
    float right = 0;

    void OnStarted() override;
    void OnFrame() override { Place(); }

    // Shrinks (a positive increment) or grows both cameras' sizes, each within its bounds.
    void zoom(float increment);

    ENGINE_COPYABLE(engine::Component, minimapCamera, minimapWorldCamera, rightforward, right);

private:
    void Place();
};

}  // namespace Jov
