#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/Check.h"
#include "engine/Clock.h"
#include "engine/Time.h"

namespace engine {

class RoutineScheduler;
class World;

// The hooks other engine systems add to a frame, in frame order.
enum class FrameStage {
    Begin,         // after the clock advanced: input sampling
    PhysicsStep,   // inside each fixed step, after the components' physics-step calls: the physics step
    Input,         // before the per-frame calls: UI input dispatch
    TimedCalls,    // after the routines: due named timed calls
    Async,         // before the main-thread queue is drained: streaming completions, SDK answers
    Tweens,        // tweens and delayed calls
    Systems,       // animators, audio, particles
    Render,        // after the after-frame calls: render bookkeeping
    SceneChanges,  // after the deferred destroys: scene activation and unloads
    Count
};

// Owns one run of the engine: the world, the routines, the main-thread queue and the systems added to it.
// Step(dt) runs one frame. There is one current runtime at a time; tests make a fresh one each.
class Runtime {
public:
    struct Options {
        std::unique_ptr<Clock> clock;       // default: a simulated clock
        std::filesystem::path dataFolder;   // default: nothing is written (preferences in memory)
    };

    Runtime();
    explicit Runtime(Options options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // Inline: the frame clock and the phases of components ask for it many times a frame.
    static Runtime& Current() {
        ENGINE_CHECK(current_ != nullptr, "no engine runtime exists");
        return *current_;
    }
    static bool Exists() { return current_ != nullptr; }

    // One frame. On the simulated clock it moves time by exactly dt; on the wall clock dt is ignored.
    // Returns false once the run has ended (the game quit).
    bool Step(double dt = 1.0 / 60.0);
    // Steps until the condition holds (tested after each frame). False if it never did within maxFrames.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames, double dt = 1.0 / 60.0);
    void StepFrames(int frames, double dt = 1.0 / 60.0);
    // Steps frames of dt until at least `seconds` of clock time passed.
    void StepSeconds(double seconds, double dt = 1.0 / 60.0);
    bool Ended() const { return ended_; }

    TimeState& TimeData() { return time_; }
    World& world() { return *world_; }
    RoutineScheduler& Routines() { return *routines_; }
    const std::filesystem::path& DataFolder() const { return dataFolder_; }

    // Adds work to every frame at the given stage, in the order added. Returns an id for RemoveStageHook.
    int AddStageHook(FrameStage stage, std::function<void()> hook);
    void RemoveStageHook(int id);

    // A system that lives as long as this runtime, made on first use (tweens, streaming, scenes ...).
    // Systems are destroyed in reverse order of creation, before the world's objects are.
    template <class T>
    T& System() {
        auto it = systems_.find(std::type_index(typeid(T)));
        if (it != systems_.end()) return *static_cast<T*>(it->second.get());
        auto owned = std::shared_ptr<void>(new T(*this), [](void* p) { delete static_cast<T*>(p); });
        T* raw = static_cast<T*>(owned.get());
        systems_.emplace(std::type_index(typeid(T)), owned);
        systemOrder_.push_back(std::move(owned));
        return *raw;
    }

    // Main-thread hand-over.
    void Post(std::function<void()> work);
    void AddTimer(double realTimeDue, std::function<void()> work);
    void PostNextFrame(std::function<void()> work);

    void RegisterTaskFrame(void* address) { taskFrames_.insert(address); }
    void UnregisterTaskFrame(void* address) { taskFrames_.erase(address); }

    // Focus and pause notifications from the platform (tests send them).
    void NotifyFocus(bool focused);
    void NotifyPause(bool paused);

private:
    void RunHooks(FrameStage stage);
    void RunAsyncStage();
    void Quit();

    std::unique_ptr<Clock> clock_;
    std::filesystem::path dataFolder_;
    double lastClock_ = 0;
    double startClock_ = 0;
    TimeState time_;
    double fixedAccumulator_ = 0;
    bool ended_ = false;
    // The innermost live runtime; written under the posting lock in Runtime.cpp.
    static inline Runtime* current_ = nullptr;
    Runtime* previous_ = nullptr;

    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<World> world_;

    struct Hook {
        int id;
        std::function<void()> run;
    };
    std::vector<Hook> hooks_[static_cast<int>(FrameStage::Count)];
    int nextHookId_ = 1;

    std::unordered_map<std::type_index, std::shared_ptr<void>> systems_;
    std::vector<std::shared_ptr<void>> systemOrder_;

    std::mutex queueMutex_;
    std::vector<std::function<void()>> queue_;
    struct Timer {
        double due;
        std::function<void()> work;
    };
    std::vector<Timer> timers_;
    std::vector<std::pair<std::int64_t, std::function<void()>>> nextFrame_;
    std::unordered_set<void*> taskFrames_;
};

}  // namespace engine
