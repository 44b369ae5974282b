/*
 * Implements the part of a component's life that the component drives itself: its link to the
 * owning object, the enabled switch and its routines. Start scheduling is handed to World and
 * routine work to the scheduler in Runtime.
 */
#include "engine/Component.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RoutineScheduler.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace engine {

Component::Component() : object_(detail::ConstructingObject()), state_(std::make_unique<ComponentState>()) {
    ENGINE_CHECK(object_ != nullptr, "components are made with GameObject::Add");
}

Component::~Component() {
    // Routine states are shared and may outlive the component, so their pointer back to it is
    // cleared.
    for (auto& routine : state_->routines) routine->owner = nullptr;
}

Transform& Component::transform() const { return object_->transform(); }

Component* Component::AddCopyTo(GameObject&) const { return nullptr; }

void Component::CopyFieldsTo(Component&, const CopyMap&) const {}

bool Component::isActiveAndEnabled() const { return state_->enabled && object_->activeInHierarchy() && !IsDestroyed(); }

void Component::setEnabled(bool enabled) {
    if (state_->enabled == enabled) return;
    state_->enabled = enabled;
    // On an inactive object only the switch is recorded; no hook runs here.
    if (!object_->activeInHierarchy() || IsDestroyed()) return;
    if (enabled) {
        if (!state_->enableCalled) {
            // Set before the hook runs, so a setEnabled(false) made inside OnEnabled still gets
            // its matching OnDisabled.
            state_->enableCalled = true;
            OnEnabled();
        }
        World::Current().ScheduleStart(this);
    } else if (state_->enableCalled) {
        state_->enableCalled = false;
        callableFrom_ = std::numeric_limits<std::int64_t>::max();
        OnDisabled();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Only the object must be active; a disabled component can still start routines.
    if (!object_->activeInHierarchy() || IsDestroyed()) {
        Log::Error("StartRoutine: the object " + object_->name() + " is inactive, the routine does not start");
        return {};
    }
    return Runtime::Current().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    if (auto state = handle.State()) Runtime::Current().Routines().Stop(state);
}

void Component::StopAllRoutines() {
    if (state_->routines.empty()) return;
    // Walks a copy, so the loop stays valid if stopping a routine changes the component's own
    // list.
    auto routines = state_->routines;
    for (auto& state : routines) Runtime::Current().Routines().Stop(state);
}

}  // namespace engine
