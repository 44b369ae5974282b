/*
 * Turns pointer drags on a two-part stick, a base with a knob in it, into a vector of length 0 to
 * 1 and raises it as the UIGamePlay event chosen by currentType. OnCreated finds the parts and
 * OnStarted records the rest position and colour that a release restores. The pointer handlers
 * share their logic with the OnBackground ones, which a separate touch area can call.
 * OnBackgroundDrag does the main work: dead zone, following base, direction snapping, scaling,
 * knob, event. _isWorking carries over from one drag call to the next.
 */
#include "ui/gameplay/JoystickScript.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/events/groups/UIGamePlay.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Jov {

namespace UI = Events::UIGamePlay;

namespace {

engine::RectTransform* FirstChildRect(const engine::GameObject& object) {
    return object.ChildCount() > 0 ? object.Child(0)->Get<engine::RectTransform>() : nullptr;
}

}  // namespace

// Parts are found by position in the hierarchy: the first child is the base and its first child
// the knob, so reordering children in the scene changes what moves. A missing part stays unset,
// and the other methods test for it.
void JoystickScript::OnCreated() {
    rectTransform = gameObject().Get<engine::RectTransform>();
    background = FirstChildRect(gameObject());
    if (background) handle = FirstChildRect(background->gameObject());
    if (handle) handleImage = handle->gameObject().Get<engine::Image>();
}

void JoystickScript::OnStarted() {
    _isWorking = false;
    _output = {};
    // The base is centred before its offset is recorded, so originalPosition is the zero offset.
    if (background) background->setAnchorOffset({});
    SetKnob({});
    if (background) originalPosition = background->anchorOffset();
    if (handleImage) originalColor = handleImage->color();
}

// A zone is a fraction of half the base's width: 0.5 on a base 200 wide gives 50. Height plays no
// part.
float JoystickScript::Radius(float zone) const { return background ? zone * background->rect().width * 0.5f : 0; }

bool JoystickScript::FromBase(const engine::PointerData& data, engine::Vector2& v) const {
    return background && background->ScreenPointToLocalPoint(data.position, data.pressCamera, v);
}

void JoystickScript::SetKnob(engine::Vector2 position) const {
    if (handle) handle->setAnchorOffset(position);
}

void JoystickScript::Raise(engine::Vector2 output) const {
    switch (currentType) {
        case TypeFor::charRotate: UI::charRotate.Call(output); break;
        case TypeFor::charMove: UI::charMoving.Call(output); break;
        case TypeFor::seatPosition: UI::seatPosition.Call(output); break;
        case TypeFor::lMirrorRotate: UI::lMirrorRotate.Call(output); break;
        case TypeFor::rMirrorRotate: UI::rMirrorRotate.Call(output); break;
        case TypeFor::interiorCamera: UI::InteriorCameraRotated.Call(output); break;
    }
}

// ---- the stick's own rectangle ----

void JoystickScript::OnPointerDown(engine::PointerData& pointer) {
    // In the modes other than Fixed the base jumps to the touch, so the drag is measured from
    // where the finger landed.
    if (joystickMode != JoystickModeEnum::Fixed && background && rectTransform) {
        engine::Vector2 at;
        if (rectTransform->ScreenPointToLocalPoint(pointer.position, pointer.pressCamera, at)) background->setAnchorOffset(at);
        SetKnob({});
    }
    if (currentType == TypeFor::interiorCamera) interiorResetTime = engine::Time::gameTime();
}

void JoystickScript::OnDrag(engine::PointerData& pointer) {
    // A drag has to begin on the base, but once the stick works it may leave it. Falling into the
    // dead zone clears _isWorking, so the base test applies again.
    if (!_isWorking && !(background && background->ContainsScreenPoint(pointer.position, pointer.pressCamera))) return;
    OnBackgroundDrag(pointer);
}

void JoystickScript::OnPointerUp(engine::PointerData& pointer) {
    OnBackgroundPointerUp(pointer);
    if (currentType != TypeFor::interiorCamera) return;
    interiorResetTimeSecond = engine::Time::gameTime();
    // A short press counts as a tap. The first tap after a long press only sets interiorReset; the
    // next one raises the reset, and so do further taps until a long press clears the flag.
    if (interiorResetTimeSecond - interiorResetTime < kInteriorTapSeconds) {
        if (interiorReset) UI::InteriorCameraReset.Call();
        interiorReset = true;
    } else {
        interiorReset = false;
    }
}

// ---- the logic, also offered to a background area ----

void JoystickScript::OnBackgroundPointerDown(engine::PointerData& data) {
    OnPointerDown(data);
    if (handleImage) handleImage->setColor(pressedColor);
}

void JoystickScript::OnBackgroundDrag(engine::PointerData& data) {
    engine::Vector2 v;
    if (!FromBase(data, v)) return;
    const float m = v.Magnitude();
    const float r0 = Radius(deadZone);
    if (m < r0) {
        _output = {};
        SetKnob({});
        _isWorking = false;
        return;
    }
    // The base moves, but v and m keep their values from before the move, so the direction and the
    // full output beyond the clamp zone are unaffected.
    if (joystickMode == JoystickModeEnum::Following) Following(v);
    if (directions > 0) v = DirectionalVector(v, directions, simmetryAngle * std::numbers::pi_v<float> / 180);
    const float r1 = Radius(clampZone);
    _output = v.Normalized();
    // A clamp zone no wider than the dead zone has no ramp: the output is full as soon as it counts.
    if (vectorMode == VectorModeEnum::Real && m < r1 && r1 > r0) _output = _output * ((m - r0) / (r1 - r0));
    SetKnob(_output * r1);
    Raise(_output);
    _isWorking = true;
}

void JoystickScript::OnBackgroundPointerUp(engine::PointerData&) {
    _isWorking = false;
    _output = {};
    // Only the two character types send a zero vector on release, which tells listeners to stop;
    // the other types raise nothing here and leave the knob where it is.
    if (currentType == TypeFor::charMove || currentType == TypeFor::charRotate) {
        Raise({});
        SetKnob({});
    }
    if (joystickMode != JoystickModeEnum::Fixed && background) background->setAnchorOffset(originalPosition);
    if (handleImage) handleImage->setColor(originalColor);
}

void JoystickScript::Following(engine::Vector2 vector) {
    if (!background) return;
    const float r1 = Radius(clampZone);
    if (vector.Magnitude() <= r1) return;
    // The base shifts by the overshoot alone: with r1 = 100 and a drag of (130, 0) it moves 30 to
    // the right, then is held within half the stick's own rectangle.
    engine::Vector2 moved = background->anchorOffset() + (vector - vector.Normalized() * r1);
    if (rectTransform) {
        const float halfWidth = rectTransform->rect().width * 0.5f;
        const float halfHeight = rectTransform->rect().height * 0.5f;
        moved.x = std::clamp(moved.x, -halfWidth, halfWidth);
        moved.y = std::clamp(moved.y, -halfHeight, halfHeight);
    }
    background->setAnchorOffset(moved);
}

// Snaps the vector to the nearest of the evenly spaced directions, the first lying at angle (in
// radians), and keeps its length.
engine::Vector2 JoystickScript::DirectionalVector(engine::Vector2 vector, int directions, float angle) {
    if (directions <= 0) return vector;
    const double step = 180.0 / directions;
    // The signed angle from the first direction, worked in double so an exact border stays on its border.
    const double fromX = std::cos(static_cast<double>(angle));
    const double fromY = std::sin(static_cast<double>(angle));
    const double cross = fromX * vector.y - fromY * vector.x;
    const double dot = fromX * vector.x + fromY * vector.y;
    double a = std::atan2(cross, dot) * 180 / std::numbers::pi / step;
    // A drag a float's rounding away from a border counts as on it, so the border rule holds for it too.
    if (std::fabs(a - std::round(a)) < 1e-5) a = std::round(a);
    double b = std::trunc(a);
    // Sectors are two steps wide and centred on even multiples, so an odd count moves outward to
    // the next even one. With 4 directions from 0, a step is 45 degrees: 40 gives 0 and stays at
    // 0, 50 gives 1, becomes 2 and snaps to 90. A border of exactly 45 also goes to 90, and -45 to
    // -90.
    if (std::fmod(std::fabs(b), 2.0) == 1.0) b += b < 0 ? -1 : 1;
    const double result = static_cast<double>(angle) + b * step * std::numbers::pi / 180;
    const float length = vector.Magnitude();
    return engine::Vector2{static_cast<float>(std::cos(result)), static_cast<float>(std::sin(result))} * length;
}

}  // namespace Jov
