#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/World.h"

namespace Jov {

// For a holder that must exist once across scene loads: the first live one becomes `instance` and its (root)
// object is kept across loads; a later copy (from reloading its scene) removes its own object. True when
// `self` is the one kept.
template <class T>
bool KeepFirstAcrossLoads(engine::Ref<T>& instance, T* self) {
    if (instance) {
        engine::World::Destroy(&self->gameObject());
        return false;
    }
    instance = self;
    engine::World::KeepAcrossLoads(&self->gameObject());
    return true;
}

// Keeps the first object that carries it across scene loads; a later copy (from reloading its scene)
// removes itself.
class DontDestroyer final : public engine::Component {
public:
    static inline engine::Ref<DontDestroyer> Instance;
    void OnCreated() override { KeepFirstAcrossLoads(Instance, this); }
};

}  // namespace Jov
