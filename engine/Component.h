#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {

class GameObject;
class Transform;
class World;

// What a component type overrides, so the frame loop only visits the components that do something there.
enum ComponentHook : std::uint32_t {
    kHookFrame = 1u << 0,
    kHookPhysicsStep = 1u << 1,
    kHookAfterFrame = 1u << 2,
};

// A piece of behaviour on a GameObject. The engine calls the lifecycle hooks below; overrides must be
// public so the engine can see which of the recurring ones a type uses. A type may declare
// `static constexpr int ExecutionOrder` to run before (negative) or after (positive) the default 0.
class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *object_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Lifecycle. Creation: once, when the component first exists on an active object. Enable/disable: each time
    // it becomes (in)active. Start: the frame after creation or enabling, once. The recurring calls run only for
    // started, enabled components of active objects.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnStarted() {}
    virtual void OnFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnAfterFrame() {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}
    virtual void OnAppQuit() {}
    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppPause(bool /*paused*/) {}

    // Resumable routines owned by this component. They end with their body, when stopped, when the object
    // is deactivated or when the component is destroyed; disabling the component alone does not stop them.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    template <class T>
    T* Get() const;

protected:
    Component();

private:
    friend class GameObject;
    friend class World;
    friend class RoutineScheduler;
    void MarkDead() { MarkDestroyed(); }

    GameObject* object_;
    bool enabled_ = true;
    bool created_ = false;
    bool enableCalled_ = false;
    bool started_ = false;
    bool pendingStart_ = false;
    bool destroyRequested_ = false;
    std::uint32_t hooks_ = 0;
    int executionOrder_ = 0;
    std::uint64_t creationSeq_ = 0;
    // First frame in which the recurring calls may run; "never" while not started, disabled or inactive.
    std::int64_t callableFrom_ = std::numeric_limits<std::int64_t>::max();
    std::vector<std::shared_ptr<RoutineState>> routines_;
};

}  // namespace engine

#include "engine/GameObject.h"

namespace engine {
template <class T>
T* Component::Get() const {
    return object_->Get<T>();
}
}  // namespace engine
