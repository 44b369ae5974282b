/*
 * Supplies the mesh for Renderer's bounds, looked up in the object's MeshFilter on every call.
 */
#include "engine/rendering/MeshRenderer.h"

#include "engine/GameObject.h"
#include "engine/rendering/MeshFilter.h"

namespace engine {

const Mesh* MeshRenderer::BoundsMesh() const {
    const MeshFilter* filter = Get<MeshFilter>();
    return filter ? filter->mesh.get() : nullptr;
}

}  // namespace engine
