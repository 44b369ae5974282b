#include "truck/TrailerProjectors.h"

#include "engine/GameObject.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Projector.h"

namespace Jov {

engine::Material* TrailerProjectors::PatchMaterial() const {
    const auto* projector = gameObject().Get<engine::Projector>();
    return projector ? projector->material.get() : nullptr;
}

engine::Routine TrailerProjectors::ChangeProjector() {
    // Without a texture to show the cycle would spin without ever waiting.
    if (ProjectorTextures.empty()) co_return;
    for (;;) {
        for (const auto& texture : ProjectorTextures) {
            if (engine::Material* material = PatchMaterial()) material->SetTexture(kShadowTexture, texture.get());
            co_await engine::Wait::GameSeconds(kTextureSeconds);
        }
    }
}

void TrailerProjectors::Inside() {
    if (engine::Material* material = PatchMaterial()) material->SetTexture(kFalloffTexture, Glow.get());
}

void TrailerProjectors::Intensity(float value) {
    if (engine::Material* material = PatchMaterial()) material->SetFloat(kIntensity, value);
}

void TrailerProjectors::IntensityDec(float value) { Intensity(value); }

// Kept for templates bound to it: the patch stays as it is.
void TrailerProjectors::IntensityBack(float /*value*/) {}

}  // namespace Jov
