#pragma once

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "world/JovSceneType.h"

namespace engine {
class Camera;
class RenderTexture;
}  // namespace engine

namespace Jov {

// Keeps the map camera from rendering while nothing on its picture can change: it renders while it moves or
// turns, while the minimap is on screen, while its target texture changes, and for 2 s of game time after each
// drawn route point. The first controller created stays the instance; `Instance` reads as none once it is gone.
class MinimapCameraController : public engine::Component {
public:
    // A drawn route keeps the camera rendering this long (game seconds).
    static constexpr double kRouteHoldSeconds = 2;

    static inline engine::Ref<MinimapCameraController> Instance;

    void OnCreated() override {
        if (!Instance) Instance = this;
    }
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

    void LineRendererPathCompleted(engine::Vector3);
    void ShowMiniMapPanel(bool);
    void SetMinimapBoolFalseForRender();
    void SceneLoadCompleted(JovSceneType type);

    engine::Ref<engine::Camera> c;
    bool minimapActive = false;
    bool boolLineRendererPathCompleted = false;
    engine::Vector3 v3;
    engine::Quaternion q3;
    engine::Ref<engine::RenderTexture> rt;

private:
    void SetCamera(bool on);
    engine::Routine RouteHoldRoutine();
    EventHooks _hooks;
};

}  // namespace Jov
