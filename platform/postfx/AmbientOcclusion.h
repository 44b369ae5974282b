#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/CopyFields.h"

namespace platform::postfx {

// How strongly and how far out creases and contacts darken, as a preset holds it.
struct AmbientOcclusionSettings {
    float intensity = 1;
    float radius = 1;  // metres
};

// The ambient occlusion of a camera's object. Nothing is drawn; its enabled switch and values are read back.
// The cab view and the outside view each apply a preset of their own.
class AmbientOcclusion final : public engine::Component, public AmbientOcclusionSettings {
public:
    // Takes the values of the preset of that name in the built-in resource folder; an unknown name changes
    // nothing and logs a warning.
    bool ApplyPreset(std::string_view name);
    // The preset applied last, empty before any.
    const std::string& lastPreset() const { return lastPreset_; }

    ENGINE_COPYABLE(Component, intensity, radius);

private:
    std::string lastPreset_;
};

}  // namespace platform::postfx
