#pragma once

#include "engine/math/Gradient.h"

namespace platform::sky {

// The sky's parameter groups. Every number and gradient is plain state that the game's blenders move towards a
// preset's; the modes are copied across whole. Gradients run over the sun's (or moon's) height, 0 at the
// horizon and 1 overhead.

struct SkyAtmosphereParameters {
    float RayleighMultiplier = 1;
    float MieMultiplier = 1;
    float Brightness = 1.5f;
    float Contrast = 1.5f;
    float Directionality = 0.7f;
    float Fogginess = 0;
};

// What day and night share: the colours of the light, the rays, the sky, the clouds, the fog and the ambient
// light, and the light's numbers.
struct SkyLightParameters {
    engine::Gradient LightColor;
    engine::Gradient RayColor;
    engine::Gradient SkyColor;
    engine::Gradient CloudColor;
    engine::Gradient FogColor;
    engine::Gradient AmbientColor;
    float LightIntensity = 1;
    float ShadowStrength = 1;
    float AmbientMultiplier = 1;
    float ReflectionMultiplier = 1;
};

struct SkyDayParameters : SkyLightParameters {
    engine::Gradient SunColor;
};

struct SkyNightParameters : SkyLightParameters {
    SkyNightParameters() { LightIntensity = 0.1f; }
    engine::Gradient MoonColor;
};

struct SkySunParameters {
    float MeshSize = 1;
    float MeshBrightness = 1;
    float MeshContrast = 1;
};

enum class SkyMoonPosition { Realistic, OppositeToSun };

struct SkyMoonParameters {
    SkyMoonPosition Position = SkyMoonPosition::OppositeToSun;
    float MeshSize = 1;
    float MeshBrightness = 1;
    float MeshContrast = 1;
    float HaloSize = 0.1f;
    float HaloBrightness = 1;
};

enum class SkyStarPosition { Static, Rotating };

struct SkyStarParameters {
    SkyStarPosition Position = SkyStarPosition::Rotating;
    float Size = 1;
    float Brightness = 1;
};

struct SkyCloudParameters {
    float Size = 2;
    float Opacity = 1;
    float Coverage = 0.5f;
    float Sharpness = 0.5f;
    float Coloring = 0.5f;
    float Attenuation = 0.5f;
    float Saturation = 0.5f;
    float Scattering = 1;
    float Brightness = 1.5f;
};

struct SkyFogParameters {
    float HeightBias = 0;
};

enum class SkyAmbientMode { Color, Gradient, Spherical };

struct SkyAmbientParameters {
    SkyAmbientMode Mode = SkyAmbientMode::Color;
    float Saturation = 1;
};

}  // namespace platform::sky
