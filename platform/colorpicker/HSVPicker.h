#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Delegate.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/IPointerHandler.h"
#include "engine/ui/UIEvent.h"

namespace engine {
class PanelGroup;
}

namespace platform::colorpicker {

// A hue, saturation and value colour picker on a UI element. Its rectangle holds a saturation-value field (x
// saturation, y value) and, along the right edge, a hue bar (bottom to top); a press picks the part it lands
// on, and dragging that press edits only that part.
//
// The colour-changed events are held back while a pointer holds the picker: a drag would otherwise send one
// colour per frame, and every listener downstream (a shopping cart, say) would take each of them as a pick.
// While held, the static per-frame callback carries the colour instead, for a live preview; the release sends
// the final colour once.
class HSVPicker final : public engine::Component, public engine::IPointerHandler {
public:
    // The share of the width the hue bar takes on the right.
    static constexpr float kHueBarShare = 0.15f;

    engine::Color CurrentColor() const { return color_; }
    // A colour different from the current one (engine colour equality) recomputes H, S and V and sends both
    // events, unless a pointer holds the picker: then it only changes, and the release sends it.
    void SetCurrentColor(engine::Color color);

    float H() const { return h_; }
    float S() const { return s_; }
    float V() const { return v_; }

    bool IsMouseDown() const { return held_; }

    // The group on the picker's object, which the screens fade; none when it has none.
    engine::PanelGroup* group() const;

    // Called every frame a pointer holds the picker, with the colour under it.
    static inline engine::Delegate<engine::Color> onMouseDownColorPicker;

    engine::UIEvent<engine::Color> onValueChanged;
    engine::UIEvent<float, float, float> onHSVChanged;
    // Drops every listener code added to the colour-changed event, whoever added it.
    void RemoveAllColorChangedListeners() { onValueChanged.RemoveAllListeners(); }

    void OnFrame() override;
    // A picker switched off while held would never hear the release and would keep its events back for good.
    void OnDisabled() override;

    void OnPointerDown(engine::PointerData& data) override;
    void OnBeginDrag(engine::PointerData& data) override;
    void OnDrag(engine::PointerData& data) override;
    void OnPointerUp(engine::PointerData& data) override;

    ENGINE_COPYABLE(engine::Component, color_, h_, s_, v_, onValueChanged, onHSVChanged);

    // For tests and the script runner: a finger on the picker without the event system.
    class Test {
    public:
        static void Press(HSVPicker& picker);
        // Moves the held colour in even steps of hue, saturation and value, one per frame over `frames` (at
        // least one), as a finger would; the picker must be pressed.
        static void DragTo(HSVPicker& picker, engine::Color color, int frames);
        static void DragToHsv(HSVPicker& picker, float h, float s, float v, int frames);
        static void Release(HSVPicker& picker);
    };

private:
    enum class Part { None, Field, HueBar };
    struct Drag {
        float fromH = 0, fromS = 0, fromV = 0;
        float toH = 0, toS = 0, toV = 0;
        int frames = 0;
        int frame = 0;
    };
    // A scripted finger has an id no pointer of the event system has.
    static constexpr int kScriptedPointer = -1000;
    static constexpr int kNoPointer = -1001;

    void Hold(int pointerId);
    void Let();
    void SetHsv(float h, float s, float v);
    void Send();
    // Where a screen point lies in the picker's rectangle, 0..1 on both axes (clamped).
    engine::Vector2 Normalised(engine::Vector2 screenPoint) const;
    void ApplyPointer(engine::Vector2 screenPoint);

    engine::Color color_ = engine::Color::white();
    float h_ = 0;
    float s_ = 0;
    float v_ = 1;
    bool held_ = false;
    int pointerId_ = kNoPointer;
    Part part_ = Part::None;
    Drag drag_;
};

}  // namespace platform::colorpicker
