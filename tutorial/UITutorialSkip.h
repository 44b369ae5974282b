#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"

namespace Jov {

// The tutorial's skip part: its button, which the mission manager hides once a trailer is braked. The first
// one created stays the instance.
class UITutorialSkip : public engine::Component {
public:
    static inline engine::Ref<UITutorialSkip> Instance;

    void OnCreated() override {
        if (!Instance) Instance = this;
    }

    engine::Ref<engine::Button> skipButton;
};

}  // namespace Jov
