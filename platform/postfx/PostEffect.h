#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/CopyFields.h"

namespace platform::postfx {

// The colour grading, bloom and depth of field of one camera, as a preset holds them.
struct PostEffectSettings {
    float contrast = 1;
    float saturation = 1;
    bool bloom = false;
    float bloomThreshold = 1;
    float bloomIntensity = 1;
    bool depthOfField = false;
    float focusDistance = 10;  // metres
};

// The picture settings of a camera's object (the main camera, the menu camera). Nothing is drawn; the values are
// read back. Its enabled switch turns the whole effect on and off. The quality levels add it at run time where a
// camera has none, so callers test for it with Get<PostEffect>().
class PostEffect final : public engine::Component, public PostEffectSettings {
public:
    // Takes the values of the preset of that name in the built-in resource folder; an unknown name changes
    // nothing and logs a warning.
    bool ApplyPreset(std::string_view name);
    // The preset applied last, empty before any.
    const std::string& lastPreset() const { return lastPreset_; }

    ENGINE_COPYABLE(Component, contrast, saturation, bloom, bloomThreshold, bloomIntensity, depthOfField,
                    focusDistance);

private:
    std::string lastPreset_;
};

}  // namespace platform::postfx
