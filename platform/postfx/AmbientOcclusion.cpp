/*
 * Applies a named preset to the component's ambient occlusion settings, passing lastPreset_ along
 * with them.
 */
#include "platform/postfx/AmbientOcclusion.h"

#include "platform/postfx/Preset.h"

namespace platform::postfx {

bool AmbientOcclusion::ApplyPreset(std::string_view name) {
    return postfx::ApplyPreset<AmbientOcclusionSettings>("AmbientOcclusion", name, *this, lastPreset_);
}

}  // namespace platform::postfx
