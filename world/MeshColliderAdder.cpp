#include "world/MeshColliderAdder.h"

#include "engine/GameObject.h"
#include "engine/physics/MeshCollider.h"
#include "engine/rendering/MeshFilter.h"

namespace Jov {

void MeshColliderAdder::OnStarted() {
    for (engine::MeshFilter* filter : gameObject().FindAllBelow<engine::MeshFilter>()) {
        engine::GameObject& object = filter->gameObject();
        if (object.Get<engine::Collider>()) continue;
        auto* collider = object.Add<engine::MeshCollider>();
        // The collider takes the shape of the filter's mesh, as the engine gives a new mesh collider.
        if (filter->mesh)
            collider->meshBounds = engine::Bounds{filter->mesh->boundsCenter, filter->mesh->boundsExtents * 2.0f};
        collider->setEnabled(true);
    }
}

}  // namespace Jov
