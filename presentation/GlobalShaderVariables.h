#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/IPreRenderHandler.h"

namespace Jov {

// On a camera: just before it renders, publishes where it stands and how it sees (and where the tornado is)
// as global shader values, for the shaders that follow the camera.
class GlobalShaderVariables : public engine::Component, public engine::IPreRenderHandler {
public:
    engine::Ref<engine::Transform> tornadoTrans;
    // The camera on this object, taken when created.
    engine::Ref<engine::Camera> thisCamera;

    void OnCreated() override;
    void OnPreRender() override;

    ENGINE_COPYABLE(engine::Component, tornadoTrans);
};

}  // namespace Jov
