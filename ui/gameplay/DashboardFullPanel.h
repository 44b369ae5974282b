#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace Jov {

// The in-cab dashboard screen. Its buttons and readouts come with the gameplay UI; for now it keeps the speed
// the player's truck last reported.
class DashboardFullPanel : public engine::Component {
public:
    static inline engine::Ref<DashboardFullPanel> Instance;

    void OnCreated() override { Instance = this; }

    // The truck's speed in km/h.
    void ShowSpeed(float speed) { shownSpeed = speed; }
    float shownSpeed = 0;
};

}  // namespace Jov
