#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/detail/BlockPool.h"
#include "engine/detail/FrameCalls.h"

namespace engine {

class CopyMap;
class GameObject;
namespace detail {
template <class T>
struct CallsOf;
}
class Transform;
class World;

// What a component type overrides, so the frame loop only visits the components that do something there.
enum ComponentHook : std::uint32_t {
    kHookFrame = 1u << 0,
    kHookPhysicsStep = 1u << 1,
    kHookAfterFrame = 1u << 2,
};

// What the engine keeps about a component besides the hot frame check. It lives out of line so that a
// component's own fields share a cache line with its header.
struct ComponentState {
    bool enabled = true;
    bool created = false;
    bool enableCalled = false;
    bool started = false;
    bool pendingStart = false;
    bool destroyRequested = false;
    std::uint32_t hooks = 0;
    const detail::RecurringCalls* calls = nullptr;
    int executionOrder = 0;
    std::uint64_t creationSeq = 0;
    std::vector<RoutinePtr> routines;

    static void* operator new(std::size_t size) { return detail::BlockPool::Allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept { detail::BlockPool::Free(block, size); }
};

// A piece of behaviour on a GameObject. The engine calls the lifecycle hooks below; overrides must be
// public so the engine can see which of the recurring ones a type uses. A type may declare
// `static constexpr int ExecutionOrder` to run before (negative) or after (positive) the default 0.
class Component : public Object {
public:
    ~Component() override;

    // Components come from pooled slabs, so the ones made together are walked together each frame.
    static void* operator new(std::size_t size) {
        return detail::BlockPool::Allocate(size, detail::BlockPool::Arena::Objects);
    }
    static void operator delete(void* block, std::size_t size) noexcept {
        detail::BlockPool::Free(block, size, detail::BlockPool::Arena::Objects);
    }

    GameObject& gameObject() const { return *object_; }
    Transform& transform() const;

    bool enabled() const { return state_->enabled; }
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

    // The copy operation, in two passes over a copied tree (see BuiltIn::Instantiate of a live object), so a
    // component may refer to a sibling whose copy is made later in the walk. First a new component of this
    // very type is added to `target` and returned; none means the type cannot be copied, and the whole copy
    // fails. Then, once every copy exists, this component's fields are copied into it, with references into
    // the copied tree remapped through `map`. The enabled switch is copied by the caller. Declare both with
    // ENGINE_COPYABLE (engine/CopyFields.h), or write them by hand for extra state.
    virtual Component* AddCopyTo(GameObject& target) const;
    virtual void CopyFieldsTo(Component& copy, const CopyMap& map) const;

protected:
    Component();

private:
    friend class GameObject;
    friend class World;
    friend class RoutineScheduler;
    template <class T>
    friend struct detail::CallsOf;
    void MarkDead() { MarkDestroyed(); }

    // First frame in which the recurring calls may run; "never" while not started, disabled or inactive.
    // Read for every component every frame, so it sits next to the object header.
    std::int64_t callableFrom_ = std::numeric_limits<std::int64_t>::max();
    GameObject* object_;
    std::unique_ptr<ComponentState> state_;
};

}  // namespace engine

#include "engine/GameObject.h"

namespace engine {
template <class T>
T* Component::Get() const {
    return object_->Get<T>();
}
}  // namespace engine
