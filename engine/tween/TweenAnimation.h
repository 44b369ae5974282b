#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"

namespace engine {

// A tween set up by the scene: what to animate (on `target`, or this object when none), how and for how long.
// The tween is built when the component starts, playing at once if `autoPlay`, else standing at its start; it
// is kept after it ends, so it can be replayed, and it is killed with the component.
//
// The end value is read by kind: `endValue` for positions, scales, rotations (Euler degrees) and anchor offsets
// (x, y); `endFloat` for opacity, fill and alpha; `endColor` for colour.
class TweenAnimation : public Component {
public:
    enum class Kind {
        LocalMove,     // the transform's local position
        Move,          // its world position
        Scale,         // its local scale
        LocalRotate,   // its local rotation
        Fade,          // the panel group's opacity
        ImageColor,    // the image's colour
        ImageAlpha,    // the image's alpha
        Fill,          // the image's fill
        AnchorOffset,  // the rect transform's anchor offset
        TextAlpha,     // the text's alpha
    };

    TweenAnimation() = default;

    Ref<GameObject> target;
    Kind kind = Kind::LocalMove;
    Vector3 endValue;
    float endFloat = 0;
    Color endColor = Color::white();
    float duration = 1;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    std::string id;
    bool autoPlay = true;

    // Back to the start, paused.
    void Rewind();
    void Play();
    // From the start, playing, its delay counting again.
    void Restart();
    void PlayForward();
    // Kills the tween and builds it again from the settings as they are now, standing at its start (the start
    // value is read when it runs), playing if `autoPlay`.
    void Rebuild();
    Tween tween() const { return tween_; }

    void OnStarted() override;
    void OnDestroyed() override;

    // A copy builds its own tween when it starts.
    ENGINE_COPYABLE(Component, target, kind, endValue, endFloat, endColor, duration, delay, ease, loops, loopType, id,
                    autoPlay);

private:
    // The tween, built first if it is not there yet.
    Tween Built();
    Tween Make(GameObject& on) const;

    Tween tween_;
    bool built_ = false;
};

}  // namespace engine
