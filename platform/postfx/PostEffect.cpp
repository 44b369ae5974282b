/*
 * Applies a named preset to the component's picture settings, passing lastPreset_ along with them.
 */
#include "platform/postfx/PostEffect.h"

#include "platform/postfx/Preset.h"

namespace platform::postfx {

bool PostEffect::ApplyPreset(std::string_view name) {
    return postfx::ApplyPreset<PostEffectSettings>("PostEffect", name, *this, lastPreset_);
}

}  // namespace platform::postfx
