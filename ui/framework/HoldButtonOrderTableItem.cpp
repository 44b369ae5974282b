/*
 * Passes a drag on to the parent scroll view and tracks the press under the pointer. Pointer down
 * starts the press and stamps its time, and pointer up ends it. In between, the frame check drops
 * a press that is held too long without dragging.
 */
#include "ui/framework/HoldButtonOrderTableItem.h"

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"

namespace ToggleDrag {

ENGINE_COPYABLE_DEFINE(HoldButtonOrderTableItem, engine::Component, thisToggle, parentScrollRect);

void HoldButtonOrderTableItem::OnPointerDown(engine::PointerData&) {
    engine::Log::Info("Pointer Down!");
    isDown = true;
    // The drag flag is cleared here and not at the end of a drag, so it stays set until the next
    // press.
    isDrag = false;
    downTime = static_cast<float>(engine::Time::realTime());
}

void HoldButtonOrderTableItem::OnPointerUp(engine::PointerData&) {
    engine::Log::Info("Pointer Up!");
    isDown = false;
}

void HoldButtonOrderTableItem::OnFrame() {
    // A press at 10.0 still counts at 11.0 and lapses on the first frame after that. Once a drag
    // has begun the lapse no longer applies, and only pointer up clears the press.
    if (isDown && !isDrag && engine::Time::realTime() - downTime > kHoldLapseSeconds) isDown = false;
}

// Taking the drag keeps it here, so every drag event comes back to be handed on to the list.
void HoldButtonOrderTableItem::OnBeginDrag(engine::PointerData& data) {
    engine::Log::Info("Begin Drag!");
    isDrag = true;
    if (parentScrollRect) parentScrollRect->OnBeginDrag(data);
    data.used = true;
}

void HoldButtonOrderTableItem::OnDrag(engine::PointerData& data) {
    if (parentScrollRect) parentScrollRect->OnDrag(data);
}

void HoldButtonOrderTableItem::OnEndDrag(engine::PointerData& data) {
    engine::Log::Info("End Drag.");
    if (parentScrollRect) parentScrollRect->OnEndDrag(data);
}

}  // namespace ToggleDrag
