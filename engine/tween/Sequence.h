#pragma once

#include <functional>
#include <memory>

#include "engine/tween/Tween.h"

namespace engine {

namespace detail {
struct SequenceTimeline;
}

// Tweens and callbacks laid out on one timeline and played as one tween: its handle's options and controls
// (loops, delay, id, kill, restart, rewind ...) apply to the whole. A tween put into a sequence is the
// sequence's: it no longer runs on its own, it is not freed at its end (a replay or a loop plays it again), it
// plays once even if set to loop for ever, and it dies with the sequence. Moving forwards, the callbacks run in
// timeline order, interleaved with the tweens' own; moving back (a rewind, a yoyo cycle) only writes values.
// The sequence eases linearly unless told otherwise.
class Sequence : public Tween {
public:
    Sequence() = default;
    static Sequence Create();

    // At the end of the timeline.
    Sequence& Append(const Tween& tween);
    // Starting with the last one appended (or joined, or inserted).
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float at, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float at, std::function<void()> fn);

    // One cycle's length in seconds.
    float Duration() const;

private:
    Sequence(std::shared_ptr<detail::TweenState> state, std::shared_ptr<detail::SequenceTimeline> timeline);
    void Put(double at, const Tween* tween, std::function<void()> fn);

    std::shared_ptr<detail::SequenceTimeline> timeline_;
};

}  // namespace engine
