/*
 * Builds plane and cube objects around meshes and a material that PrimitiveAssets holds once per
 * run. The objects only refer to these assets, so a change to the shared material shows on the
 * primitives still using it.
 */
#include "engine/rendering/Primitives.h"

#include <memory>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshFilter.h"
#include "engine/rendering/MeshRenderer.h"

namespace engine {
namespace {

// The meshes and the material the primitives of one run share.
class PrimitiveAssets {
public:
    explicit PrimitiveAssets(Runtime&) {}
    // Extents are half sizes: 5 gives 10 units in x and z, and 0 leaves the plane flat in y.
    Mesh plane{"Plane", Vector3::zero(), {5, 0, 5}};
    Mesh cube{"Cube", Vector3::zero(), {0.5f, 0.5f, 0.5f}};
    Material material{Primitives::kDefaultMaterial};
};

}  // namespace

GameObject* Primitives::Create(PrimitiveType type, GameObject* parent) {
    PrimitiveAssets& assets = Runtime::Current().System<PrimitiveAssets>();
    // Every type but Plane becomes a cube, so a new PrimitiveType needs its own case here.
    Mesh& mesh = type == PrimitiveType::Plane ? assets.plane : assets.cube;
    GameObject* object = GameObject::Create(mesh.name(), parent);
    object->Add<MeshFilter>()->mesh = &mesh;
    object->Add<MeshRenderer>()->SetSharedMaterial(&assets.material);
    return object;
}

}  // namespace engine
