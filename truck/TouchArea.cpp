/*
 * Reports a held finger's offset through TouchedArea each frame, then one zero offset after
 * release; once marks that this closing report is still owed.
 */
#include "truck/TouchArea.h"

#include "core/events/groups/UIGamePlay.h"
#include "engine/App.h"
#include "engine/ui/PointerData.h"

namespace Jov {

void TouchArea::OnPointerDown(engine::PointerData& data) {
    startPos = data.position;
    // Without this a new press would report the last drag's end until the finger moves.
    currentPos = data.position;
    touched = true;
}

void TouchArea::OnFrame() {
    if (touched) {
        Vect = engine::Vector2{(currentPos.x - startPos.x) / static_cast<float>(engine::App::ScreenWidth()),
                               (currentPos.y - startPos.y) / static_cast<float>(engine::App::ScreenHeight())};
        once = true;
        Events::UIGamePlay::TouchedArea.Call(Vect, true);
    } else if (once) {
        Vect = engine::Vector2{0, 0};
        Events::UIGamePlay::TouchedArea.Call(Vect, false);
        once = false;
    }
}

}  // namespace Jov
