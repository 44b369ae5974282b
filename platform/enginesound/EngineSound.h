#pragma once

#include "engine/CopyFields.h"
#include "engine/Component.h"

namespace platform::enginesound {

// The engine-sound kit's component, as content may place it on a truck. It only holds its state: the truck's
// engine sounds are the vehicle controller's own sources, so nothing reads it. Whether it is on is the
// component's enabled flag.
class EngineSound : public engine::Component {
public:
    float rpm = 0;
    float throttle = 0;  // 0..1
    float volume = 1;    // 0..1
    bool interior = false;
    bool mute = false;

    ENGINE_COPYABLE(engine::Component, rpm, throttle, volume, interior, mute);
};

}  // namespace platform::enginesound
