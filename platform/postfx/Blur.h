#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"

namespace platform::postfx {

// A full-screen blur on a camera's object. Nothing is drawn; the state is read back. Its enabled switch
// turns the effect on and off.
class Blur : public engine::Component {
public:
    float amount = 1.f;

    ENGINE_COPYABLE(Component, amount);
};

}  // namespace platform::postfx
