#pragma once

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/Layers.h"
#include "engine/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
}  // namespace engine

namespace Jov {

// Turns a short tap on the full map's picture into a ray through the map world, cast from a point above the
// map camera that the tap's place on the screen shifts, and acts on what it hits: a city marker (the first
// garage), or a fast-travel city that is available. A touch that lasted 0.2 s of game time or more is a drag and
// picks nothing; while the game is paused a touch never ages, so every release picks.
class MinimapCamera : public engine::Component {
public:
    // A touch this long or longer (game seconds) is a drag.
    static constexpr float kTapSeconds = 0.2f;
    // The pick ray starts at this height.
    static constexpr float kRayHeight = 20;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

    void TouchMap(bool touched, engine::Vector2 position);
    void TouchMapDown(bool, engine::Vector2);
    void TouchMapUp(bool, engine::Vector2);

    engine::Ref<engine::Camera> camera;
    engine::LayerMask layerMask = engine::LayerMask::Everything();
    float rayMultiplier = 1;
    bool mapTouched = false;
    engine::Vector2 touchPosition;
    engine::Vector3 screenPosition;
    bool touchedDown = false;
    float touchedTime = 0;
    float x = 0, y = 0;
    float x2 = 0, y2 = 0;

private:
    void Pick();
    EventHooks _hooks;
};

}  // namespace Jov
