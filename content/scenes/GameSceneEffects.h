#pragma once

#include <string>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace platform::sky {
class Sky;
}

namespace Jov {
class EnvironmentManagerGame;
class SkyDomeController;
}

namespace content {

// What the game scene shows around the drive besides the city: the sky dome with its ten weather presets,
// the street lamps along the first road with the environment's pool of five spot lights, and the render
// effects (a background camera drawing a low-resolution sky picture and publishing the camera's shader values,
// the rain ripples, a fog volume, a parallax layer over the view).
Jov::SkyDomeController* BuildSkyDome(engine::Scene& scene);
// How a weather's sky preset differs from a live sky's defaults, by day and by night.
struct SkyLook {
    float cloudCoverage;
    float fogginess;
    float dayLight;
    float nightLight;
};
// A preset sky under `parent`; a night preset shows its stars through its clouds.
platform::sky::Sky* SkyPreset(engine::GameObject* parent, const std::string& name, const SkyLook& look, bool night);
// The pool goes under the environment's object, the lamps into a root of their own.
void BuildStreetLights(engine::Scene& scene, engine::GameObject& environmentRoot,
                       Jov::EnvironmentManagerGame& environment);
void BuildRenderEffects(engine::Scene& scene);
// The materials and the ripple texture the render effects use.
void RegisterGameSceneEffectAssets();

inline constexpr const char* kLowResSkyMaterial = "Effects/LowResSky";
inline constexpr const char* kSunnyFogMaterial = "Effects/FogSunny";
inline constexpr const char* kRainRipplesTexture = "Effects/RainRipples";

}  // namespace content
