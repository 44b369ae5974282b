#pragma once

#include "engine/Component.h"

namespace platform::postfx {

// A full-screen blur on a camera's object. Nothing is drawn; the state is read back. Its enabled switch
// turns the effect on and off.
class Blur : public engine::Component {
public:
    float amount = 1.f;
};

}  // namespace platform::postfx
