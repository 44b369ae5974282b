#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "tutorial/TutorialLocalState.h"
#include "ui/framework/ControlHooks.h"

namespace engine {
class Text;
}

namespace Jov {

// Base of a tutorial step that explains something: it sits on the object whose group its part manager shows,
// fills its texts and records itself as the step shown when its show event arrives, and raises what leads on
// from its buttons. Showing and hiding the group is the part manager's business, never the step's.
//
// Its show handler and button listeners live from enable to disable, so a step switched off misses its events
// (its part manager still fades the group). A text, button or animation the scene left empty is passed over,
// and named in one log line the first time the step is shown without it.
class TutorialStepPanel : public engine::Component {
public:
    void OnEnabled() override;
    void OnDisabled() override;

protected:
    // Adds the show handler through `_hooks` and the button listeners through `_controls`.
    virtual void AddHandlers() = 0;

    // Fills the text element with the localised text of `key`, when both are there.
    static void SetText(const std::string& key, const engine::Ref<engine::Text>& text);
    static void Record(TutorialLocalState step);
    // Names, once per step, the parts whose flag is true (missing): "TutorialWelcomePanel: the scene left
    // welcomeTitleText, letsStartButton empty".
    void NoteMissing(const char* step, std::initializer_list<std::pair<const char*, bool>> parts);

    EventHooks _hooks;
    ControlHooks _controls;

private:
    bool _missingNoted = false;
};

}  // namespace Jov
