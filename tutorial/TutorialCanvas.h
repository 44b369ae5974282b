#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace Jov {

// Keeps the tutorial canvas, where the five part managers and their steps live, across scene loads: a stretch
// of the tutorial may begin in the menu and go on in the driving scene. It comes first on the canvas's root, so
// the copy a reload of the start-up scene makes is switched off before any part manager beside it listens, and
// then destroyed.
class TutorialCanvas : public engine::Component {
public:
    static inline engine::Ref<TutorialCanvas> Instance;

    void OnCreated() override;
};

}  // namespace Jov
