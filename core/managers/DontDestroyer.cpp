/*
 * The first object claims a static reference and outlives scene loads.
 */
#include "core/managers/DontDestroyer.h"

#include "engine/GameObject.h"
#include "engine/World.h"

namespace Jov {

void DontDestroyer::OnCreated() {
    if (Instance) {
        engine::World::Destroy(&gameObject());
        // Without this return the duplicate would overwrite Instance.
        return;
    }
    Instance = this;
    engine::World::KeepAcrossLoads(&gameObject());
}

}  // namespace Jov
