#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"

namespace Jov {

// A world part's day and night look (its building materials' emission, its night-only objects). For now it
// records each call to apply the look; the look itself comes with the environment.
class EnvironmentObjects : public engine::Component {
public:
    // Applies the current day or night look to the world part.
    void StartCall() { ++startCalls; }
    int startCalls = 0;

    ENGINE_COPYABLE(engine::Component);
};

}  // namespace Jov
