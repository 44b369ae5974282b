/*
 * Plays child tweens and callbacks from one time-ordered list, driven by a parent tween whose
 * apply function is the timeline's Apply. The handle's methods all place items through Put, which
 * takes over the child and keeps the parent's duration equal to the timeline's length. On each
 * step Apply turns the eased fraction into a time, first finishes cycles that were passed, then
 * has MoveTo seek the children there and run the callbacks it crosses. The handle and the apply
 * function share the timeline, so items added later are seen by a sequence already running.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/detail/TweenState.h"

namespace engine {
namespace detail {

struct SequenceTimeline {
    struct Item {
        double at = 0;
        std::shared_ptr<TweenState> tween;  // or a callback
        std::function<void()> callback;
    };

    TweenSystem* system = nullptr;
    // Weak, because the parent's apply function holds this timeline; a strong reference back could
    // keep both alive for ever.
    std::weak_ptr<TweenState> self;
    std::vector<Item> items;  // by start time; items of one time in the order put in
    double length = 0;
    // Start of the tween put in last, which Join uses; callbacks and intervals leave it alone.
    double lastStart = 0;
    // Where the timeline stands; below 0 before anything ran, so callbacks at 0 run on the way forwards.
    double position = -1;
    // The cycle reached by the last Apply. A higher number from the state means cycles to finish,
    // a lower one a rewind.
    std::int64_t cycle = 0;

    void MoveTo(double target, bool forwards) {
        if (forwards) {
            for (std::size_t i = 0; i < items.size(); ++i) {
                const Item item = items[i];  // a copy: a callback may put more in
                if (item.tween) {
                    // Each child gets its own local time: with the timeline at 3.5, a child placed
                    // at 2 is sought to 1.5, and one placed at 5 to -1.5.
                    system->Seek(item.tween, target - item.at);
                } else if (item.callback && position < item.at && item.at <= target + 1e-6) {
                    // A throwing callback is logged and the walk goes on, so the items after it
                    // still get their turn.
                    try {
                        item.callback();
                    } catch (...) {
                        Log::Exception(std::current_exception());
                    }
                }
            }
        } else {
            // Latest first, so where tweens share a target the earlier one's value is the one left.
            for (std::size_t i = items.size(); i-- > 0;)
                if (items[i].tween) system->Seek(items[i].tween, target - items[i].at);
        }
        // Set only after the walk, so the callbacks are all compared with the position the move
        // began from.
        position = target;
    }

    // Writes the sequence at an eased fraction of its cycle.
    void Apply(float fraction) {
        const auto state = self.lock();
        if (!state) return;
        const double target = static_cast<double>(fraction) * length;
        const std::int64_t now = TweenSystem::CycleOf(*state);
        if (now < cycle || state->elapsed <= state->delay) {
            // Rewound or restarted: back to the start without callbacks, so a replay runs them again.
            cycle = now;
            MoveTo(0, false);
            position = -1;
        }
        // A long step may pass several cycles. Going from cycle 0 to 2 with Restart plays to the
        // end and jumps back to the start twice, so the callbacks of both cycles run before the
        // move to the target. With Yoyo, odd cycles finish at 0 instead.
        for (; cycle < now; ++cycle) {
            // Finish the cycle left behind before the next one begins.
            if (state->loopType == LoopType::Yoyo && cycle % 2 == 1) {
                MoveTo(0, false);
            } else {
                MoveTo(length, true);
                if (state->loopType == LoopType::Restart) {
                    MoveTo(0, false);
                    position = -1;
                }
            }
        }
        if (target > position) MoveTo(target, true);
        else if (target < position) MoveTo(target, false);
    }
};

}  // namespace detail

Sequence::Sequence(std::shared_ptr<detail::TweenState> state, std::shared_ptr<detail::SequenceTimeline> timeline)
    : Tween(std::move(state)), timeline_(std::move(timeline)) {}

Sequence Sequence::Create() {
    auto timeline = std::make_shared<detail::SequenceTimeline>();
    TweenSystem& system = TweenSystem::Current();
    timeline->system = &system;
    // The duration starts at 0 and grows as items are put in. The state exists only after this
    // call, so the timeline learns of it on the next line.
    auto state = system.Add(nullptr, {}, [timeline](float fraction) { timeline->Apply(fraction); }, 0);
    timeline->self = state;
    state->ease = Ease::Linear;
    return Sequence(std::move(state), std::move(timeline));
}

// Places one tween, or one callback if the tween is null. Does nothing on an empty or dead
// sequence, and a refused tween leaves the timeline unchanged.
void Sequence::Put(double at, const Tween* tween, std::function<void()> fn) {
    auto self = Lock();
    if (!self || !timeline_) return;
    detail::SequenceTimeline::Item item;
    item.at = std::max(0.0, at);
    double end = item.at;
    if (tween) {
        auto child = tween->Lock();
        if (!child || child == self || child->nested) {
            Log::Error("Sequence: a tween can join one sequence once, and only while it is alive");
            return;
        }
        child->nested = true;
        child->owner = self;
        child->autoKill = false;
        // An endless child would have no end to place later items after.
        if (child->loops < 0) child->loops = 1;
        child->elapsed = 0;
        // Measured once, here: a child put at 2 with delay 0.5 and cycles lasting 3 ends at 5.5.
        // Delay or loops changed on the child afterwards do not move the timeline's end.
        end += child->delay + TweenSystem::CyclesLength(*child);
        item.tween = std::move(child);
        timeline_->lastStart = item.at;
    } else {
        item.callback = std::move(fn);
    }
    auto& items = timeline_->items;
    // The upper bound lies after items of the same time, which keeps them in the order they were
    // put in.
    const auto place = std::upper_bound(items.begin(), items.end(), item.at,
                                        [](double at, const auto& other) { return at < other.at; });
    items.insert(place, std::move(item));
    // An item placed inside the timeline leaves the length as it is; one reaching past the end,
    // even a callback, extends it.
    timeline_->length = std::max(timeline_->length, end);
    self->duration = timeline_->length;
}

Sequence& Sequence::Append(const Tween& tween) {
    // The argument is worked out before Put can check the handle, so an empty sequence needs its
    // own guard here.
    Put(timeline_ ? timeline_->length : 0, &tween, {});
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    Put(timeline_ ? timeline_->lastStart : 0, &tween, {});
    return *this;
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
    Put(at, &tween, {});
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    auto self = Lock();
    if (self && timeline_) {
        // Only the length grows, with no item added; a negative interval counts as 0.
        timeline_->length += std::max(0.0f, seconds);
        self->duration = timeline_->length;
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    Put(timeline_ ? timeline_->length : 0, nullptr, std::move(fn));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
    Put(at, nullptr, std::move(fn));
    return *this;
}

float Sequence::Duration() const { return timeline_ ? static_cast<float>(timeline_->length) : 0.0f; }

}  // namespace engine
