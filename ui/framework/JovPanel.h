#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/PanelGroup.h"

namespace Jov {

// Base of the game's screens. A screen is shown and hidden only through its panel group (opacity,
// interactable, input blocking); its object stays active all the time, so a hidden screen keeps listening to
// the bus. `IsActive` says whether the screen counts as shown, and only these operations change it: a screen
// shown or hidden through PanelActivator looks so, but keeps its flag.
//
// A screen left without a group (one whose creation step does not look for it, with nothing set by the scene)
// logs that once and then behaves as PanelActivator does with a missing group: the instant operations do
// nothing and the fades run their callback at once.
class JovPanel : public engine::Component {
public:
    // Takes the group on the screen's own object when the scene set none. Screens whose group the scene wires
    // replace this with a creation step of their own.
    void OnCreated() override;

    void ActivePanel();
    void DeActivePanel();
    // Linear, on game time (they stand still while the game is paused), no delay. The fade in leaves the
    // switches and the flag alone until it ends; the fade out refuses touches at once and clears the flag at
    // its end.
    void ActivePanelWithFade(float duration, std::function<void()> onComplete = {});
    void DeActivePanelWithFade(float duration, std::function<void()> onComplete = {});

    bool IsActive() const { return _isActive; }

    engine::Ref<engine::PanelGroup> canvasGroup;

    void CopyFieldsTo(engine::Component& copy, const engine::CopyMap& map) const override;

private:
    // True when the group is there; otherwise logs, the first time only.
    bool HasGroup();

    bool _isActive = false;
    bool _missingGroupLogged = false;
};

}  // namespace Jov
