/*
 * Reuses a component the object already has and adds one only when the lookup finds none.
 */
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace TorvenNet_::Helper {

// Fetches or adds components for the spawner.
struct TorvenNetExtensions {
    template <class T>
    static T* GetOrAddComponent(engine::GameObject& object) {
        if (T* found = object.Get<T>()) return found;
        return object.Add<T>();
    }
    // Works on the object that carries the given component.
    template <class T>
    static T* GetOrAddComponent(const engine::Component& component) {
        return GetOrAddComponent<T>(component.gameObject());
    }
};

}  // namespace TorvenNet_::Helper
