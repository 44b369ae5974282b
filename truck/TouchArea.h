#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/math/Vector2.h"
#include "engine/ui/IPointerHandler.h"

namespace Jov {

// The full-screen look-around area of the driving screen: while a finger is on it, every frame tells the
// camera how far the finger has moved from where it went down, as a share of the screen; once more with
// nothing when it lifts.
class TouchArea : public engine::Component, public engine::IPointerHandler {
public:
    void OnPointerDown(engine::PointerData& data) override;
    // The area takes the drags that start on it.
    void OnBeginDrag(engine::PointerData& data) override { data.used = true; }
    void OnDrag(engine::PointerData& data) override { currentPos = data.position; }
    void OnPointerUp(engine::PointerData&) override { touched = false; }
    void OnFrame() override;

    engine::Vector2 startPos;
    engine::Vector2 currentPos;
    bool touched = false;
    engine::Vector2 Vect;
    // Starts set, so the first frame tells the camera once that nothing is touched.
    bool once = true;

    ENGINE_COPYABLE(engine::Component);
};

}  // namespace Jov
