#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace Jov {

// On a spot light: its kind, its ground patch and the far beam that a "lightFar" trigger switches.
class SpotLights : public engine::Component {
public:
    // The tag of a lamp trigger.
    static constexpr const char* kTag = "Light";

    enum class SpotType { SingleLight, SingleLightSingle, DoubleLight, DoubleLightsecond, SingleSmall, HighBeam };

    SpotType spotType = SpotType::SingleLight;
    engine::Ref<engine::GameObject> groundMesh;
    engine::Ref<engine::GameObject> lightFar;

    ENGINE_COPYABLE(engine::Component, spotType, groundMesh, lightFar);
};

}  // namespace Jov
