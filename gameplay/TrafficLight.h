#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace Jov {

// A traffic light. Its phases and the red-light check come with the world's traffic law; for now it holds the
// lamp model that a truck knocking the light over carries into the broken copy.
class TrafficLight : public engine::Component {
public:
    engine::Ref<engine::GameObject> Lights;

    ENGINE_COPYABLE(engine::Component, Lights);
};

}  // namespace Jov
