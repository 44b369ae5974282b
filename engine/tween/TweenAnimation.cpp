/*
 * Builds one tween from the component's settings and drives it. Rebuild kills the previous tween,
 * has Make choose the Tween factory by kind, then chains the options onto the result. The playback
 * controls and OnStarted go through Built, which builds on first use, so a control called before
 * the component starts already has a tween to act on. Later changes to the settings take effect
 * only through Rebuild.
 */
#include "engine/tween/TweenAnimation.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

template <class T>
T* Need(GameObject& on, const char* what) {
    T* found = on.Get<T>();
    if (!found) Log::Error("TweenAnimation on " + on.name() + ": there is no " + what + " to animate");
    return found;
}

}  // namespace

Tween TweenAnimation::Make(GameObject& on) const {
    Transform* transform = &on.transform();
    switch (kind) {
        case Kind::LocalMove: return Tween::MoveLocal(transform, endValue, duration);
        case Kind::Move: return Tween::Move(transform, endValue, duration);
        case Kind::Scale: return Tween::Scale(transform, endValue, duration);
        case Kind::LocalRotate: return Tween::RotateLocal(transform, endValue, duration);
        case Kind::Fade: {
            PanelGroup* group = Need<PanelGroup>(on, "panel group");
            // Without this return Tween::Fade would get a null target, which means no guard, and
            // the lambdas would call through a null group. The setters chained in Rebuild do
            // nothing on an empty handle.
            if (!group) return {};
            return Tween::Fade(
                group, [group] { return group->opacity(); }, [group](float v) { group->setOpacity(v); }, endFloat,
                duration);
        }
        case Kind::ImageColor: {
            Image* image = Need<Image>(on, "image");
            if (!image) return {};
            return Tween::ColorTo(
                image, [image] { return image->color(); }, [image](Color c) { image->setColor(c); }, endColor,
                duration);
        }
        case Kind::ImageAlpha: {
            Image* image = Need<Image>(on, "image");
            if (!image) return {};
            return Tween::Fade(
                image, [image] { return image->color().a; },
                [image](float a) {
                    // The colour is read afresh at every write, so changes made elsewhere to red,
                    // green and blue while the alpha runs are kept.
                    Color c = image->color();
                    c.a = a;
                    image->setColor(c);
                },
                endFloat, duration);
        }
        case Kind::Fill: return Tween::Fill(Need<Image>(on, "image"), endFloat, duration);
        case Kind::AnchorOffset:
            return Tween::AnchorOffset(Need<RectTransform>(on, "rect transform"), {endValue.x, endValue.y}, duration);
        case Kind::TextAlpha: return Tween::TextAlpha(Need<Text>(on, "text"), endFloat, duration);
    }
    return {};
}

Tween TweenAnimation::Built() {
    // The flag is tested, not the handle: after a failed lookup the handle is empty, and testing
    // that would repeat the lookup and its error at every control call.
    if (!built_) Rebuild();
    return tween_;
}

void TweenAnimation::Rebuild() {
    // Auto-kill is off for these tweens, so a replaced one would otherwise live on and write the
    // same property as its successor.
    tween_.Kill();
    built_ = true;
    GameObject* on = target ? target.get() : &gameObject();
    tween_ = Make(*on).SetDelay(delay).SetEase(ease).SetLoops(loops, loopType).SetId(id).SetAutoKill(false);
    // A paused tween has not read its start value yet; that happens once it is played and its
    // delay is over.
    if (!autoPlay) tween_.Pause();
}

void TweenAnimation::OnStarted() { Built(); }

void TweenAnimation::OnDestroyed() { tween_.Kill(); }

void TweenAnimation::Rewind() { Built().Rewind(); }
void TweenAnimation::Play() { Built().Play(); }
void TweenAnimation::Restart() { Built().Restart(); }
void TweenAnimation::PlayForward() { Built().PlayForward(); }

}  // namespace engine
