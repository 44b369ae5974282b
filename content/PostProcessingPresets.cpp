#include "content/PostProcessingPresets.h"

#include <memory>
#include <string>

#include "engine/resources/BuiltIn.h"
#include "platform/postfx/AmbientOcclusion.h"
#include "platform/postfx/PostEffect.h"
#include "platform/postfx/Preset.h"

namespace content {
namespace {

template <class Settings>
void RegisterPreset(const std::string& name, Settings values) {
    using Preset = platform::postfx::Preset<Settings>;
    engine::BuiltIn::Register<Preset>(name, [name, values] { return std::make_unique<Preset>(name, values); });
}

}  // namespace

void RegisterPostProcessingPresets() {
    using platform::postfx::AmbientOcclusionSettings;
    using platform::postfx::PostEffectSettings;
    // The world: a little more contrast and colour, bloom on the bright lights only.
    RegisterPreset("MainCameraBeautify", PostEffectSettings{.contrast = 1.05f,
                                                            .saturation = 1.1f,
                                                            .bloom = true,
                                                            .bloomThreshold = 0.9f,
                                                            .bloomIntensity = 0.8f,
                                                            .depthOfField = false,
                                                            .focusDistance = 20});
    // The garage behind the menus: softer, with the truck in focus.
    RegisterPreset("UICameraBeautify", PostEffectSettings{.contrast = 1,
                                                          .saturation = 1.05f,
                                                          .bloom = true,
                                                          .bloomThreshold = 1,
                                                          .bloomIntensity = 0.5f,
                                                          .depthOfField = true,
                                                          .focusDistance = 8});
    // Outside, shadows reach far; in the cab they stay small and faint, or the dashboard turns grey.
    RegisterPreset("MainCameraHBAO", AmbientOcclusionSettings{.intensity = 1, .radius = 1.2f});
    RegisterPreset("MainCameraHBAOInterior", AmbientOcclusionSettings{.intensity = 0.6f, .radius = 0.3f});
}

}  // namespace content
