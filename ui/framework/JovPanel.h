#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/PanelGroup.h"

namespace Jov {

// Base of the game's screens: a panel group whose opacity, interactable and input-blocking switches show
// and hide the screen while its object stays active.
class JovPanel : public engine::Component {
public:
    // By default the panel's group is the one on its own object; a screen whose group is wired by its scene
    // overrides this with an empty body.
    void OnCreated() override { canvasGroup = gameObject().Get<engine::PanelGroup>(); }

    engine::Ref<engine::PanelGroup> canvasGroup;
};

}  // namespace Jov
