/*
 * Reads the object's own mesh and creates two primitives, a plane left as made and a cube fitted
 * to the mesh. Without a mesh it logs an error and creates neither.
 */
#include "gameplay/MakeCubeGenerator.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshFilter.h"
#include "engine/rendering/Primitives.h"

namespace Jov {

void MakeCubeGenerator::OnStarted() {
    const auto* filter = gameObject().Get<engine::MeshFilter>();
    if (!filter || !filter->mesh) {
        engine::Log::Error("MakeCubeGenerator: " + gameObject().name() + " has no mesh");
        return;
    }
    // Extents are half sizes: (1, 2, 3) gives a 2 by 4 by 6 cube, raised by 2 below.
    const engine::Vector3 size = filter->mesh->boundsExtents * 2.f;
    engine::Primitives::Create(engine::PrimitiveType::Plane);
    engine::GameObject* cube = engine::Primitives::Create(engine::PrimitiveType::Cube);
    cube->transform().setLocalScale(size);
    cube->transform().setPosition(transform().position() + engine::Vector3{0, size.y / 2, 0});
}

}  // namespace Jov
