#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/resources/Texture.h"

namespace engine {
class Material;
}

namespace Jov {

// A trailer's light patch that can flicker through a set of textures, glow and change its intensity. Nothing in
// the game drives it; a template binds the operations it needs.
class TrailerProjectors : public engine::Component {
public:
    static constexpr double kTextureSeconds = 0.12;
    static constexpr const char* kShadowTexture = "_ShadowTex";
    static constexpr const char* kFalloffTexture = "_FalloffTex";
    static constexpr const char* kIntensity = "_Intensity";

    std::vector<engine::Ref<engine::Texture>> ProjectorTextures;
    engine::Ref<engine::Texture> Glow;

    // Cycles the patch through ProjectorTextures for as long as it runs (start it as a routine of this
    // component); with no textures it ends at once.
    engine::Routine ChangeProjector();
    void Inside();
    void Intensity(float value);
    void IntensityDec(float value);
    void IntensityBack(float value);

    ENGINE_COPYABLE(engine::Component, ProjectorTextures, Glow);

private:
    engine::Material* PatchMaterial() const;
};

}  // namespace Jov
