#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/rendering/Material.h"

namespace Jov {

// On a fog volume: the material its renderers draw with, swapped in by the game environment with each weather.
class Fog : public engine::Component {
public:
    engine::Ref<engine::Material> FogMat;

    // Gives every renderer of this object and the objects below it FogMat.
    void SetMat();

    ENGINE_COPYABLE(engine::Component, FogMat);
};

}  // namespace Jov
