#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace Jov {

// On a truck model: its wheel set, shadow and engine pitch curve as the template sets them.
class CarKeeper : public engine::Component {
public:
    engine::Ref<engine::GameObject> wheelTransforms;
    engine::Ref<engine::GameObject> shadowProjector;
    float skidAudioPitch = 0;
    bool updateEnginePitch = false;
    std::vector<float> enginePitch;

    ENGINE_COPYABLE(engine::Component, wheelTransforms, shadowProjector, skidAudioPitch, updateEnginePitch,
                    enginePitch);
};

}  // namespace Jov
