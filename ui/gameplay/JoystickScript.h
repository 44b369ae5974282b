#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/IPointerHandler.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace Jov {

// A touch stick: its base is the first child of its object, the knob the first child of the base. A drag
// outside the dead zone gives a direction, optionally snapped to a few directions, and the stick's kind decides
// which bus event carries it. The background operations offer the same logic to a larger area the scene binds.
class JoystickScript : public engine::Component, public engine::IPointerHandler {
public:
    enum class JoystickModeEnum { Fixed = 0, Dynamic = 1, Following = 2 };
    enum class VectorModeEnum { Real = 0, Normal = 1 };
    enum class TypeFor { charRotate = 0, charMove = 1, seatPosition = 2, lMirrorRotate = 3, rMirrorRotate = 4, interiorCamera = 5 };

    // Two releases of the cab stick each this soon after their press reset the cab camera.
    static constexpr double kInteriorTapSeconds = 0.2;

    void OnCreated() override;
    void OnStarted() override;

    void OnPointerDown(engine::PointerData& pointer) override;
    // The stick takes the drag its press starts.
    void OnBeginDrag(engine::PointerData& pointer) override { pointer.used = true; }
    void OnDrag(engine::PointerData& pointer) override;
    void OnPointerUp(engine::PointerData& pointer) override;

    void OnBackgroundPointerDown(engine::PointerData& data);
    void OnBackgroundDrag(engine::PointerData& data);
    void OnBackgroundPointerUp(engine::PointerData& data);

    // Moves the base so the knob stays on the rim when the finger goes past it.
    void Following(engine::Vector2 vector);
    // The vector turned to the nearest of `directions` directions spaced evenly from `angle` (radians), on an
    // exact border to the one further from `angle`; its length is kept.
    static engine::Vector2 DirectionalVector(engine::Vector2 vector, int directions, float angle);

    bool IsWorking() const { return _isWorking; }
    engine::Vector2 Output() const { return _output; }

    engine::Ref<engine::RectTransform> rectTransform, background, handle;
    engine::Vector2 originalPosition;
    engine::Ref<engine::Image> handleImage;
    engine::Color originalColor = engine::Color::white();
    JoystickModeEnum joystickMode = JoystickModeEnum::Fixed;
    VectorModeEnum vectorMode = VectorModeEnum::Real;
    engine::Color pressedColor{0.5f, 0.5f, 0.5f, 0.7f};
    float deadZone = 0.2f;
    float clampZone = 1;
    int directions = 0;
    float simmetryAngle = 90;
    bool interiorReset = false;
    double interiorResetTime = 0;
    double interiorResetTimeSecond = 0;
    TypeFor currentType = TypeFor::charRotate;

private:
    // The base's half-width times a zone.
    float Radius(float zone) const;
    // The touch seen from the base's centre, in the base's units; false when it cannot be seen.
    bool FromBase(const engine::PointerData& data, engine::Vector2& v) const;
    void Raise(engine::Vector2 output) const;
    void SetKnob(engine::Vector2 position) const;

    bool _isWorking = false;
    engine::Vector2 _output;
};

}  // namespace Jov
