#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "tutorial/TutorialLocalState.h"

namespace Jov {

// The guided first play-through. It lives on the persistent root but takes no part in the start-up; the
// tutorial flow comes with its own subsystem. For now it holds the step shown, which the steps will write.
class TutorialManager : public engine::Component {
public:
    static inline engine::Ref<TutorialManager> Instance;

    void OnCreated() override { Instance = this; }

    TutorialLocalState currentTutorialLocalState = TutorialLocalState::None;
};

}  // namespace Jov
