#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/math/Vector2.h"
#include "engine/ui/IPointerHandler.h"

namespace Jov {

// A screen area of the customisation view: dragging on it looks around the cab. While a finger is down it
// announces the drag every frame, a 200th of the pixels moved from the press; on the first frame without a
// finger it announces (0, 0) once, so the look stops.
class InteriorTouchArea : public engine::Component, public engine::IPointerHandler {
public:
    static constexpr float kPixelsPerUnit = 200;

    engine::Vector2 startPos;
    engine::Vector2 currentPos;
    bool touched = false;
    engine::Vector2 Vect;
    bool once = true;

    void OnPointerDown(engine::PointerData& data) override;
    void OnBeginDrag(engine::PointerData& data) override;
    void OnDrag(engine::PointerData& data) override;
    void OnPointerUp(engine::PointerData& data) override;
    void OnFrame() override;

    ENGINE_COPYABLE(engine::Component);
};

}  // namespace Jov
