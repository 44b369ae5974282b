/*
 * Turns a drag on the touch area into a look vector: the pointer handlers only record positions
 * and the touched flag, and the frame step does the announcing.
 */
#include "truck/InteriorTouchArea.h"

#include "core/events/groups/UIGamePlay.h"
#include "engine/ui/PointerData.h"

namespace Jov {

void InteriorTouchArea::OnPointerDown(engine::PointerData& data) {
    startPos = data.position;
    currentPos = data.position;
    touched = true;
    data.used = true;
}

// Taking the drag keeps it here rather than with the screens behind.
void InteriorTouchArea::OnBeginDrag(engine::PointerData& data) { data.used = true; }

void InteriorTouchArea::OnDrag(engine::PointerData& data) { currentPos = data.position; }

void InteriorTouchArea::OnPointerUp(engine::PointerData&) { touched = false; }

void InteriorTouchArea::OnFrame() {
    if (touched) {
        // Measured from the press, not from the last frame: resting 100 pixels to the right keeps
        // giving x = 0.5.
        Vect = (currentPos - startPos) / kPixelsPerUnit;
        once = true;
        Events::UIGamePlay::CustomizeInteriorCameraRotated.Call(Vect);
        return;
    }
    if (!once) return;
    Vect = {0, 0};
    Events::UIGamePlay::CustomizeInteriorCameraRotated.Call(Vect);
    once = false;
}

}  // namespace Jov
