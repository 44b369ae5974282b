/*
 * Turns pointer presses, or a scripted finger, into a colour kept both as RGB and as hue,
 * saturation and value. A press goes through Hold, which withholds the events, and each move then
 * runs through ApplyPointer into SetHsv. Release and switching off both end in Let, which sends
 * the result once. Scripted drags skip the pointer path and are advanced by OnFrame instead.
 */
#include "platform/colorpicker/HSVPicker.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/PointerData.h"
#include "engine/ui/RectTransform.h"

namespace platform::colorpicker {

using engine::Color;
using engine::Mathf;
using engine::Vector2;

void HSVPicker::SetCurrentColor(Color color) {
    if (color == color_) return;
    color_ = color;
    Color::RGBToHSV(color, h_, s_, v_);
    if (!held_) Send();
}

engine::PanelGroup* HSVPicker::group() const { return Get<engine::PanelGroup>(); }

void HSVPicker::SetHsv(float h, float s, float v) {
    h_ = Mathf::Clamp01(h);
    s_ = Mathf::Clamp01(s);
    v_ = Mathf::Clamp01(v);
    // Hue, saturation and value carry no alpha, so the current colour's alpha is carried over.
    color_ = Color::HSVToRGB(h_, s_, v_).WithAlpha(color_.a);
}

void HSVPicker::Send() {
    onValueChanged.Invoke(color_);
    onHSVChanged.Invoke(h_, s_, v_);
}

void HSVPicker::Hold(int pointerId) {
    held_ = true;
    pointerId_ = pointerId;
    drag_ = {};
}

void HSVPicker::Let() {
    if (!held_) return;
    // Cleared before Send, so a listener that sets another colour gets its own events instead of
    // having them withheld.
    held_ = false;
    pointerId_ = kNoPointer;
    part_ = Part::None;
    drag_ = {};
    Send();
}

void HSVPicker::OnFrame() {
    if (!held_) return;
    if (drag_.frame < drag_.frames) {
        ++drag_.frame;
        // The last step has t = 1 and lands on the target: with 4 frames t runs 0.25, 0.5, 0.75,
        // 1.
        const float t = static_cast<float>(drag_.frame) / static_cast<float>(drag_.frames);
        SetHsv(drag_.fromH + (drag_.toH - drag_.fromH) * t, drag_.fromS + (drag_.toS - drag_.fromS) * t,
               drag_.fromV + (drag_.toV - drag_.fromV) * t);
    }
    if (!onMouseDownColorPicker.IsEmpty()) onMouseDownColorPicker(color_);
}

void HSVPicker::OnDisabled() { Let(); }

Vector2 HSVPicker::Normalised(Vector2 screenPoint) const {
    const auto* rect = Get<engine::RectTransform>();
    if (!rect) return {};
    const engine::Rect area = rect->ScreenRect();
    const float u = area.width > 0 ? (screenPoint.x - area.x) / area.width : 0;
    const float w = area.height > 0 ? (screenPoint.y - area.y) / area.height : 0;
    return {Mathf::Clamp01(u), Mathf::Clamp01(w)};
}

void HSVPicker::ApplyPointer(Vector2 screenPoint) {
    const Vector2 at = Normalised(screenPoint);
    if (part_ == Part::HueBar) {
        SetHsv(at.y, s_, v_);
    } else if (part_ == Part::Field) {
        // The field spans x from 0 to 0.85, so x = 0.425 gives saturation 0.5; dragging on over
        // the hue bar stays at 1.
        SetHsv(h_, Mathf::Clamp01(at.x / (1 - kHueBarShare)), at.y);
    }
}

void HSVPicker::OnPointerDown(engine::PointerData& data) {
    // One finger at a time: a second one on the picker is ignored until the first lifts.
    if (held_ || !engine::PanelGroup::InteractableAt(gameObject())) return;
    Hold(data.pointerId);
    part_ = Normalised(data.position).x >= 1 - kHueBarShare ? Part::HueBar : Part::Field;
    ApplyPointer(data.position);
}

void HSVPicker::OnBeginDrag(engine::PointerData& data) {
    if (held_ && data.pointerId == pointerId_) data.used = true;
}

void HSVPicker::OnDrag(engine::PointerData& data) {
    if (held_ && data.pointerId == pointerId_) ApplyPointer(data.position);
}

void HSVPicker::OnPointerUp(engine::PointerData& data) {
    if (held_ && data.pointerId == pointerId_) Let();
}

void HSVPicker::Test::Press(HSVPicker& picker) {
    if (!picker.held_) picker.Hold(kScriptedPointer);
}

void HSVPicker::Test::DragTo(HSVPicker& picker, Color color, int frames) {
    float h = 0, s = 0, v = 0;
    Color::RGBToHSV(color, h, s, v);
    DragToHsv(picker, h, s, v, frames);
}

void HSVPicker::Test::DragToHsv(HSVPicker& picker, float h, float s, float v, int frames) {
    if (!picker.held_) return;
    // Hue moves in a straight line and does not wrap: 0.9 to 0.1 passes through 0.5. At least one
    // frame is needed, or OnFrame would never take a step.
    picker.drag_ = Drag{picker.h_, picker.s_, picker.v_, h, s, v, std::max(1, frames), 0};
}

void HSVPicker::Test::Release(HSVPicker& picker) {
    // A hold by a real finger is left alone.
    if (picker.pointerId_ == kScriptedPointer) picker.Let();
}

}  // namespace platform::colorpicker
