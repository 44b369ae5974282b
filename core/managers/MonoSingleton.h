#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/TypeName.h"
#include "engine/World.h"

namespace Jov {

// Base of a component that exists once: `Instance()` finds the one in the loaded scenes or makes it.
// Derived types use SubclassAwake / SubclassOnDestroy instead of the creation and destroy calls.
template <class T>
class MonoSingleton : public engine::Component {
public:
    static bool Exists() { return exists_; }

    // The registered one is a test and a load away; finding or making one is out of line, since every caller
    // but the first takes the short way.
    static T* Instance() {
        if (T* registered = instance_.get()) return registered;
        return FindOrMake();
    }

    void OnCreated() final {
        if (instance_) {
            engine::Log::Warning("Multiple instances of the MonoSingleton class " + engine::TypeName<T>() +
                                 " created.");
            return;
        }
        T* self = dynamic_cast<T*>(this);
        if (!self) {
            engine::Log::Error("Could not assign the instance of this class (" + engine::TypeName<T>() + ")");
            return;
        }
        instance_ = self;
        exists_ = true;
        SubclassAwake();
    }

    // Any destroyed T clears the registration; the next Instance() finds or makes one again.
    void OnDestroyed() final {
        if (T* registered = instance_.get()) registered->SubclassOnDestroy();
        instance_.reset();
        exists_ = false;
    }

protected:
    virtual void SubclassAwake() {}
    virtual void SubclassOnDestroy() {}

private:
    [[gnu::noinline]] static T* FindOrMake() {
        instance_ = engine::World::FindFirst<T>();
        if (!instance_) {
            engine::GameObject* object = engine::GameObject::Create("Instance of " + engine::TypeName<T>());
            T* made = object->Add<T>();  // its creation call registers it
            if (!instance_) instance_ = made;
        }
        if (!instance_) engine::Log::Error("Could not get or create an instance of " + engine::TypeName<T>());
        return instance_.get();
    }

    static inline engine::Ref<T> instance_;
    static inline bool exists_ = false;
};

}  // namespace Jov
