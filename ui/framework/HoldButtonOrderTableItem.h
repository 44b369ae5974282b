#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/ui/IPointerHandler.h"

namespace engine {
class ScrollView;
class Toggle;
}  // namespace engine

namespace ToggleDrag {

// A toggle in a scrolling list that lets drags through: a drag that starts on it scrolls the list instead of
// stopping at the toggle. It also tracks the press, which lapses after a second of real time held still.
class HoldButtonOrderTableItem : public engine::Component, public engine::IPointerHandler {
public:
    // Real seconds a press may be held without dragging before it no longer counts.
    static constexpr double kHoldLapseSeconds = 1;

    void OnPointerDown(engine::PointerData& data) override;
    void OnPointerUp(engine::PointerData& data) override;
    void OnBeginDrag(engine::PointerData& data) override;
    void OnDrag(engine::PointerData& data) override;
    void OnEndDrag(engine::PointerData& data) override;
    void OnFrame() override;

    engine::Ref<engine::Toggle> thisToggle;
    bool isDown = false;
    bool isDrag = false;
    // Real seconds since start-up at the press.
    float downTime = 0;
    engine::Ref<engine::ScrollView> parentScrollRect;

    // A copy is not pressed: the press belongs to the pointer that made it.
    ENGINE_COPYABLE_DECLARED;
};

}  // namespace ToggleDrag
