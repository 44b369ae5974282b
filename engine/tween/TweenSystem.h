#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Object;
class Runtime;

namespace detail {
struct TweenState;
}

// Keeps the tweens and delayed calls of one runtime and evaluates them in the frame's tween stage, in the order
// they were made. Game code goes through Tween; this is the machinery behind it.
class TweenSystem {
public:
    explicit TweenSystem(Runtime& runtime);
    ~TweenSystem();
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    // The current runtime's system.
    static TweenSystem& Current();

    // A new tween counting from this frame's clocks. A destroyed target gives none.
    std::shared_ptr<detail::TweenState> Add(Object* target, std::function<void()> capture,
                                            std::function<void(float)> apply, double duration);

    // Jumps to the end and completes (its callbacks run now). Nothing for a finished or dead tween.
    void Complete(const std::shared_ptr<detail::TweenState>& state);
    void Kill(const std::shared_ptr<detail::TweenState>& state, bool complete);
    // Back to the start, writing the start value again if it was read; playing or paused.
    void Rewind(const std::shared_ptr<detail::TweenState>& state, bool play);
    // Turns it to play towards its start (or its end), from where it stands. `rewindAtStart`: on reaching the
    // start it reads as rewound rather than as played backwards.
    void PlayBackwards(const std::shared_ptr<detail::TweenState>& state, bool rewindAtStart);
    void PlayForward(const std::shared_ptr<detail::TweenState>& state);
    // Every live tween the predicate picks, in the order they were made.
    std::vector<std::shared_ptr<detail::TweenState>> LiveWhere(
        const std::function<bool(const detail::TweenState&)>& pick) const;
    // Kills every live tween the predicate picks, in the order they were made.
    int KillWhere(const std::function<bool(const detail::TweenState&)>& pick, bool complete);

    // Moves a tween inside a sequence to a time since its start there (its delay included): forwards with its
    // callbacks, backwards writing the values only.
    void Seek(const std::shared_ptr<detail::TweenState>& state, double time);
    // The cycle the tween's position lies in (the last one once it is past its end).
    static std::int64_t CycleOf(const detail::TweenState& state);
    // How long it runs after its delay, all cycles; a tween that loops for ever counts one cycle.
    static double CyclesLength(const detail::TweenState& state);

    // Not killed, neither its target nor its link (if it has them) destroyed, and in a sequence, that alive.
    static bool IsLive(const detail::TweenState& state);

    void SetDefaultAutoKill(bool autoKill) { defaultAutoKill_ = autoKill; }

private:
    void Run();
    void Evaluate(const std::shared_ptr<detail::TweenState>& state);
    // Writes the value for a position (seconds after the delay) and runs the update and cycle callbacks; completes
    // the tween when the position is past its last cycle.
    void Advance(const std::shared_ptr<detail::TweenState>& state, double position);
    // The same on the way back to the start: values and update callbacks only.
    void Retreat(const std::shared_ptr<detail::TweenState>& state);
    bool Begin(const std::shared_ptr<detail::TweenState>& state);
    void Finish(const std::shared_ptr<detail::TweenState>& state);
    void Write(const std::shared_ptr<detail::TweenState>& state, float fraction);
    // Runs a callback of the tween; a failure is logged and the tween goes on. False once the tween is dead.
    bool Call(const std::shared_ptr<detail::TweenState>& state, const std::function<void()>& fn);
    void Prune();

    Runtime& runtime_;
    int hookId_ = 0;
    bool running_ = false;
    bool defaultAutoKill_ = true;
    std::vector<std::shared_ptr<detail::TweenState>> tweens_;  // in the order made
};

}  // namespace engine
