#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

namespace engine {

class Component;
class GameObject;

// Parameterless operations of component types, called by name: later or repeatedly on game time, or at once by
// sending the name to an object. Names come from scene data, so an unknown one is a warning, never a failure.
//
// A type registers its operations once (re-registering a name replaces it); a component finds the operations of
// its own type first, else those of a registered base type. Timed calls run at the frame's timed-call stage, after
// the routines, once game time reaches them: a delay of 0 runs at the next such stage, never inside the call.
// Pending calls of one name stack. Disabling or deactivating the component leaves them pending; a cancel or the
// component's destruction ends them.
class TimedCalls {
public:
    using Invoke = std::function<void(Component&)>;

    template <class T>
    static void Register(std::string name, void (T::*operation)()) {
        static_assert(std::is_base_of_v<Component, T>, "only component types register timed operations");
        Add(typeid(T), &IsA<T>, std::move(name),
            [operation](Component& component) { (static_cast<T&>(component).*operation)(); });
    }

    static void CallLater(Component* component, std::string_view name, double delaySeconds);
    // First after `firstSeconds`, then every `periodSeconds` (which must be positive) until cancelled.
    static void CallRepeating(Component* component, std::string_view name, double firstSeconds, double periodSeconds);
    static void CancelCalls(Component* component);
    static void CancelCalls(Component* component, std::string_view name);
    static bool IsCalling(Component* component, std::string_view name);

    // Calls the operation now on every live component of the object (enabled or not) whose type has it.
    static void SendByName(GameObject* object, std::string_view name);
    // The same for the component's object.
    static void SendByName(Component* component, std::string_view name);

    // The component's operation of that name, or none.
    static const Invoke* Find(const Component& component, std::string_view name);

private:
    template <class T>
    static bool IsA(const Component& component) {
        return dynamic_cast<const T*>(&component) != nullptr;
    }
    static void Add(std::type_index type, bool (*isA)(const Component&), std::string name, Invoke invoke);
};

}  // namespace engine
