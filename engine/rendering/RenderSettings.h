#pragma once

#include "engine/Ref.h"
#include "engine/math/Color.h"
#include "engine/rendering/Material.h"
#include "engine/resources/Cubemap.h"

namespace engine {

class Runtime;

enum class FogMode { Linear, Exponential, ExponentialSquared };

// The scene-wide look of the current run: fog, ambient light, sky and reflections. A new run starts from
// these defaults.
class RenderSettings {
public:
    explicit RenderSettings(Runtime&) {}
    static RenderSettings& Current();

    bool fog = false;
    Color fogColor = Color::gray();
    float fogDensity = 0.01f;
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogStartDistance = 0;
    float fogEndDistance = 300;
    Color ambientLight = {0.212f, 0.227f, 0.259f, 1};
    float ambientIntensity = 1;
    Ref<Material> skybox;
    Ref<Cubemap> customReflection;
};

}  // namespace engine
