/*
 * Copies the camera's pose and view into shader globals. These are shared by name, so a second
 * camera with this component overwrites them, and setting them right before rendering gives each
 * camera's shaders its own values.
 */
#include "presentation/GlobalShaderVariables.h"

#include <cmath>

#include "engine/App.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector4.h"
#include "engine/rendering/Shaders.h"

namespace Jov {

namespace {

// Points and directions go to the shaders as four-component vectors with w 0.
engine::Vector4 ShaderVector(engine::Vector3 v) { return engine::Vector4{v.x, v.y, v.z, 0}; }

}  // namespace

void GlobalShaderVariables::OnCreated() { thisCamera = Get<engine::Camera>(); }

void GlobalShaderVariables::OnPreRender() {
    const engine::Transform& own = transform();
    engine::Shaders::SetGlobalVector("_CamPos", ShaderVector(own.position()));
    engine::Shaders::SetGlobalVector("_CamRight", ShaderVector(own.right()));
    engine::Shaders::SetGlobalVector("_CamUp", ShaderVector(own.up()));
    engine::Shaders::SetGlobalVector("_CamForward", ShaderVector(own.forward()));
    const int screenHeight = engine::App::ScreenHeight();
    // A zero height would divide by zero; the ratio published earlier stays instead.
    if (screenHeight > 0)
        engine::Shaders::SetGlobalFloat("_AspectRatio", static_cast<float>(engine::App::ScreenWidth()) /
                                                            static_cast<float>(screenHeight));
    // Not an angle but the view's height at distance 1: 60 degrees gives 2 * tan(30°), about 1.15.
    if (const engine::Camera* camera = thisCamera.get())
        engine::Shaders::SetGlobalFloat("_FieldOfView",
                                        2 * std::tan(camera->fieldOfView * engine::Mathf::Deg2Rad * 0.5f));
    // With no tornado the global keeps its last position.
    if (const engine::Transform* tornado = tornadoTrans.get())
        engine::Shaders::SetGlobalVector("_TornadoPos", ShaderVector(tornado->position()));
}

}  // namespace Jov
