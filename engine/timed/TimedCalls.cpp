/*
 * Maps operation names to callables per component type and uses that table for both delayed and
 * immediate calls. Delayed calls are looked up here and then queued in TimedCallSystem, which owns
 * the timing and cancelling; SendByName looks up and invokes on the spot. The table is shared by
 * the whole process, whereas queued calls belong to the current runtime.
 */
#include "engine/timed/TimedCalls.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/TypeName.h"
#include "engine/timed/TimedCallSystem.h"

namespace engine {
namespace {

struct TypeEntry {
    std::type_index type;
    bool (*isA)(const Component&);
    std::map<std::string, TimedCalls::Invoke, std::less<>> operations;
};

// Registered operations are facts about types, so they outlive any one runtime. Kept in registration order, so
// the base-type fallback picks the same entry on every run.
std::vector<std::unique_ptr<TypeEntry>>& Registry() {
    // Entries are held by pointer so that growing the vector does not move their maps; the
    // pointers Find returns lead into those maps.
    static std::vector<std::unique_ptr<TypeEntry>> registry;
    return registry;
}

void WarnUnknown(const char* what, const Component& component, std::string_view name) {
    Log::Warning(std::string(what) + ": " + DemangledName(typeid(component)) + " on " + component.gameObject().name() +
                 " has no operation named \"" + std::string(name) + "\"");
}

// Null and destroyed components are filtered here, so timed requests on them do nothing and log
// nothing, and IsCalling answers false.
bool Usable(const Component* component) { return component && !component->IsDestroyed(); }

void Schedule(const char* what, Component* component, std::string_view name, double delay, double period) {
    if (!Usable(component)) return;
    const TimedCalls::Invoke* invoke = TimedCalls::Find(*component, name);
    if (!invoke) {
        WarnUnknown(what, *component, name);
        return;
    }
    // The queue receives its own copy of the callable, so registering the name again later does
    // not alter calls already pending.
    TimedCallSystem::Current().Schedule(*component, name, *invoke, delay, period);
}

}  // namespace

void TimedCalls::Add(std::type_index type, bool (*isA)(const Component&), std::string name, Invoke invoke) {
    auto& registry = Registry();
    auto it = std::find_if(registry.begin(), registry.end(), [&](const auto& entry) { return entry->type == type; });
    if (it == registry.end()) {
        // The isA test is stored only with a type's first operation; later ones just add to or
        // replace names in the same entry.
        registry.push_back(std::make_unique<TypeEntry>(TypeEntry{type, isA, {}}));
        it = registry.end() - 1;
    }
    (*it)->operations.insert_or_assign(std::move(name), std::move(invoke));
}

const TimedCalls::Invoke* TimedCalls::Find(const Component& component, std::string_view name) {
    const std::type_index type(typeid(component));
    const Invoke* inherited = nullptr;
    for (const auto& entry : Registry()) {
        auto op = entry->operations.find(name);
        if (op == entry->operations.end()) continue;
        // An exact type match ends the search wherever it stands. If Base and then Mid register
        // "Fire" and a Leaf derived from Mid does not, a Leaf component gets Mid's.
        if (entry->type == type) return &op->second;
        // Of several registered bases the latest wins: the more derived one, when types register as they are
        // first constructed.
        if (entry->isA(component)) inherited = &op->second;
    }
    return inherited;
}

void TimedCalls::CallLater(Component* component, std::string_view name, double delaySeconds) {
    Schedule("CallLater", component, name, delaySeconds, 0);
}

void TimedCalls::CallRepeating(Component* component, std::string_view name, double firstSeconds,
                               double periodSeconds) {
    // Written as a negation so that NaN is refused too. A period of 0 must not get through,
    // because the queue would read it as a single call. Unusable components skip the warning,
    // which needs their object's name, and are dropped silently in Schedule.
    if (Usable(component) && !(periodSeconds > 0)) {
        Log::Warning("CallRepeating: the period of \"" + std::string(name) + "\" on " +
                     component->gameObject().name() + " must be positive");
        return;
    }
    Schedule("CallRepeating", component, name, firstSeconds, periodSeconds);
}

void TimedCalls::CancelCalls(Component* component) {
    // A null name matches every pending call of the component. Cancelling only marks entries,
    // which the timed-call stage erases later, but IsPending ignores marked ones at once.
    if (Usable(component)) TimedCallSystem::Current().Cancel(component, nullptr);
}

void TimedCalls::CancelCalls(Component* component, std::string_view name) {
    if (Usable(component)) TimedCallSystem::Current().Cancel(component, &name);
}

bool TimedCalls::IsCalling(Component* component, std::string_view name) {
    return Usable(component) && TimedCallSystem::Current().IsPending(component, name);
}

void TimedCalls::SendByName(GameObject* object, std::string_view name) {
    if (!object || object->IsDestroyed()) return;
    // Resolved up front: an operation may add or destroy components of the object.
    std::vector<std::pair<Ref<Component>, Invoke>> targets;
    for (const auto& component : object->components())
        if (!component->IsDestroyed())
            if (const Invoke* invoke = Find(*component, name)) targets.emplace_back(component.get(), *invoke);
    if (targets.empty()) {
        Log::Warning("SendByName: no component of " + object->name() + " has an operation named \"" +
                     std::string(name) + "\"");
        return;
    }
    // Each reference is tested just before its call, since an earlier operation may have destroyed
    // that component. Exceptions are not caught here, unlike in the timed stage: one ends the loop
    // and reaches the caller.
    for (auto& [target, invoke] : targets)
        if (target) invoke(*target);
}

void TimedCalls::SendByName(Component* component, std::string_view name) {
    if (Usable(component)) SendByName(&component->gameObject(), name);
}

}  // namespace engine
