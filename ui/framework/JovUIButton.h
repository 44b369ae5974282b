#pragma once

#include "engine/CopyFields.h"
#include "engine/ui/Button.h"

namespace Jov {

// The press-animated button of the menu screens. A press sounds the click and gives the button a short
// shrink-and-back bounce on the UI singleton's press curve; a press while the bounce runs does neither again.
// Every click first blocks the whole UI for a moment (also on a locked button), so a quick second tap cannot
// reach another button while the first one's screen change is under way; the button's own listeners follow
// only when it is interactable.
//
// The bounce counts real time, like the block: a press on a paused screen must not leave the button shrunk
// and deaf to presses until the game resumes. The engine button's own press handling (its down listeners and
// pressed state) is not used.
class JovUIButton : public engine::Button {
public:
    static constexpr float kPressedScale = 0.99f;

    void OnPointerDown(engine::PointerData& data) override;
    void OnPointerClick(engine::PointerData& data) override;

    // The plain engine click, without the block.
    void OnPointerClickTest(engine::PointerData& data) { engine::Button::OnPointerClick(data); }

    // True while the press bounce runs.
    bool reset = false;

    // A copy starts at rest: the bounce belongs to the press that began it.
    ENGINE_COPYABLE(engine::Button);
};

}  // namespace Jov
