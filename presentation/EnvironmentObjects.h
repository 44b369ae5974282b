#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"

namespace Jov {

// A world part's day and night look (its building materials' emission, its night-only objects).
// A stand-in kept until the environment's day and night look is built: it only counts the calls to apply it.
class EnvironmentObjects : public engine::Component {
public:
    // Applies the current day or night look to the world part.
    void StartCall() { ++startCalls; }
    int startCalls = 0;

    ENGINE_COPYABLE(engine::Component);
};

}  // namespace Jov
