#pragma once

#include "engine/CopyFields.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/rendering/Material.h"

namespace engine {

// Casts its material onto what lies in front of it (a headlight's pool of light on the road).
class Projector : public Component {
public:
    Ref<Material> material;
    float fieldOfView = 60;
    float nearClipPlane = 0.1f;
    float farClipPlane = 100;

    ENGINE_COPYABLE(Component, material, fieldOfView, nearClipPlane, farClipPlane);
};

}  // namespace engine
