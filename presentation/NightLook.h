#pragma once

#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/math/Color.h"
#include "engine/rendering/Material.h"

namespace Jov::night_look {

// Night lights a building material from inside; by day the glow goes black and the keyword stays, so the next
// night needs no shader switch.
inline void SetGlow(engine::Material& material, bool night) {
    if (night) {
        material.EnableKeyword("_EMISSION");
        material.SetColor("_EmissionColor", engine::Color::white());
    } else {
        material.SetColor("_EmissionColor", engine::Color::black());
    }
}

// A light billboard keeps its own pitch and roll and takes the camera's heading.
inline void FaceCameraYaw(engine::Transform& billboard, const engine::Transform& camera) {
    const engine::Vector3 own = billboard.eulerAngles();
    billboard.setEulerAngles({own.x, camera.eulerAngles().y, own.z});
}

}  // namespace Jov::night_look
