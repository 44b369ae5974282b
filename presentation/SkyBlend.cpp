/*
 * Moves chosen groups of a sky's parameters towards a preset, changing the live sky in place.
 * Towards tests one mask bit per group and passes each field to the Blend overload for its type,
 * number or gradient. Each result is the starting point of the next call, so repeated calls with a
 * small factor close in on the preset by ever smaller steps rather than at an even speed.
 */
#include "presentation/SkyBlend.h"

#include "engine/math/Mathf.h"
#include "platform/sky/Sky.h"
#include "ui/framework/JovGradient.h"

namespace Jov {

namespace {

using namespace platform::sky;

// From 2 towards 4 with t = 0.25 the first call gives 2.5 and the second 2.875. A factor of 0
// changes nothing, and 1 or more lands on the preset.
void Blend(float& live, float preset, float t) { live = engine::Mathf::Lerp(live, preset, t); }

void Blend(engine::Gradient& live, const engine::Gradient& preset, float t) {
    live = JovGradient::Lerp(live, preset, t);
}

// The colours day and night share, the sky colour apart.
void BlendSharedColors(SkyLightParameters& live, const SkyLightParameters& preset, float t) {
    // The sun colour is missing here because only the day group blends it. The sky colour has its
    // own group for day and for night, so a caller can hold it back while these gradients move.
    Blend(live.LightColor, preset.LightColor, t);
    Blend(live.RayColor, preset.RayColor, t);
    Blend(live.CloudColor, preset.CloudColor, t);
    Blend(live.FogColor, preset.FogColor, t);
    Blend(live.AmbientColor, preset.AmbientColor, t);
}

void BlendNumbers(SkyLightParameters& live, const SkyLightParameters& preset, float t) {
    Blend(live.LightIntensity, preset.LightIntensity, t);
    Blend(live.ShadowStrength, preset.ShadowStrength, t);
    Blend(live.AmbientMultiplier, preset.AmbientMultiplier, t);
    Blend(live.ReflectionMultiplier, preset.ReflectionMultiplier, t);
}

}  // namespace

void SkyBlend::Towards(Sky& live, const Sky& preset, float t, Mask groups) {
    // The groups are independent of one another, and a mask of 0 leaves the live sky unchanged.
    const auto has = [groups](Group group) { return (groups & group) != 0; };
    if (has(kAtmosphere)) {
        SkyAtmosphereParameters& a = live.Atmosphere;
        const SkyAtmosphereParameters& b = preset.Atmosphere;
        Blend(a.RayleighMultiplier, b.RayleighMultiplier, t);
        Blend(a.MieMultiplier, b.MieMultiplier, t);
        Blend(a.Brightness, b.Brightness, t);
        Blend(a.Contrast, b.Contrast, t);
        Blend(a.Directionality, b.Directionality, t);
        Blend(a.Fogginess, b.Fogginess, t);
    }
    if (has(kDayColors)) {
        Blend(live.Day.SunColor, preset.Day.SunColor, t);
        BlendSharedColors(live.Day, preset.Day, t);
    }
    if (has(kDaySkyColor)) Blend(live.Day.SkyColor, preset.Day.SkyColor, t);
    if (has(kDayNumbers)) BlendNumbers(live.Day, preset.Day, t);
    if (has(kNightColors)) BlendSharedColors(live.Night, preset.Night, t);
    if (has(kNightSkyColor)) Blend(live.Night.SkyColor, preset.Night.SkyColor, t);
    if (has(kNightNumbers)) BlendNumbers(live.Night, preset.Night, t);
    if (has(kSun)) {
        Blend(live.Sun.MeshSize, preset.Sun.MeshSize, t);
        Blend(live.Sun.MeshBrightness, preset.Sun.MeshBrightness, t);
        Blend(live.Sun.MeshContrast, preset.Sun.MeshContrast, t);
    }
    if (has(kMoon)) {
        SkyMoonParameters& a = live.Moon;
        const SkyMoonParameters& b = preset.Moon;
        // A mode has no halfway value, so it takes the preset's setting on the first call, however
        // small t is, while the numbers below are still on their way.
        a.Position = b.Position;
        Blend(a.MeshSize, b.MeshSize, t);
        Blend(a.MeshBrightness, b.MeshBrightness, t);
        Blend(a.MeshContrast, b.MeshContrast, t);
        Blend(a.HaloSize, b.HaloSize, t);
        Blend(a.HaloBrightness, b.HaloBrightness, t);
    }
    if (has(kStars)) {
        // As with the moon, the position mode switches at once and only size and brightness move
        // gradually.
        live.Stars.Position = preset.Stars.Position;
        Blend(live.Stars.Size, preset.Stars.Size, t);
        Blend(live.Stars.Brightness, preset.Stars.Brightness, t);
    }
    if (has(kClouds)) {
        SkyCloudParameters& a = live.Clouds;
        const SkyCloudParameters& b = preset.Clouds;
        Blend(a.Size, b.Size, t);
        Blend(a.Opacity, b.Opacity, t);
        Blend(a.Coverage, b.Coverage, t);
        Blend(a.Sharpness, b.Sharpness, t);
        Blend(a.Coloring, b.Coloring, t);
        Blend(a.Attenuation, b.Attenuation, t);
        Blend(a.Saturation, b.Saturation, t);
        Blend(a.Scattering, b.Scattering, t);
        Blend(a.Brightness, b.Brightness, t);
    }
    if (has(kFog)) Blend(live.Fog.HeightBias, preset.Fog.HeightBias, t);
    if (has(kAmbientSaturation)) Blend(live.Ambient.Saturation, preset.Ambient.Saturation, t);
    // This switches at once too; a caller that wants to keep the live sky's ambient mode must
    // leave this bit out.
    if (has(kAmbientMode)) live.Ambient.Mode = preset.Ambient.Mode;
}

}  // namespace Jov
