/*
 * Checks that a renderer's world bounds follow from its mesh box and its transform, for primitives
 * and for a skinned renderer before and after it has a mesh.
 */
#include "engine/Transform.h"
#include "engine/rendering/MeshFilter.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/Primitives.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "support/EngineTest.h"

namespace {

using engine::MeshRenderer;
using engine::Vector3;

class RendererBoundsTest : public testing_support::EngineTest {};

TEST_F(RendererBoundsTest, BoundsAreTheMeshBoxCarriedThroughTheTransform) {
    engine::GameObject* cube = engine::Primitives::Create(engine::PrimitiveType::Cube);
    EXPECT_EQ(cube->name(), "Cube");
    cube->transform().setPosition({10, 0, 0});
    cube->transform().setLocalScale({2, 4, 6});
    cube->transform().setEulerAngles({0, 90, 0});  // x and z swap places
    const MeshRenderer* renderer = cube->Get<MeshRenderer>();
    EXPECT_EQ(renderer->bounds().center, (Vector3{10, 0, 0}));
    // The cube's half size of 0.5 scaled by (2, 4, 6) gives (1, 2, 3), and the quarter turn about
    // y exchanges x and z, leaving (3, 2, 1).
    EXPECT_EQ(renderer->bounds().extents, (Vector3{3, 2, 1}));
    EXPECT_EQ(renderer->SharedMaterial()->name(), engine::Primitives::kDefaultMaterial);

    engine::GameObject* plane = engine::Primitives::Create(engine::PrimitiveType::Plane, cube);
    EXPECT_EQ(plane->name(), "Plane");
    EXPECT_EQ(plane->transform().parent(), &cube->transform());

    // Without a mesh the box is empty and sits on the object.
    auto* skinned = NewObject("driver")->Add<engine::SkinnedMeshRenderer>();
    skinned->transform().setPosition({1, 2, 3});
    EXPECT_EQ(skinned->bounds().center, (Vector3{1, 2, 3}));
    EXPECT_EQ(skinned->bounds().extents, Vector3::zero());
    engine::Mesh body("body", {0, 1, 0}, {0.5f, 1, 0.5f});
    skinned->sharedMesh = &body;
    // The mesh box is centred one unit up, so (1, 2, 3) plus (0, 1, 0) gives (1, 3, 3).
    EXPECT_EQ(skinned->bounds().center, (Vector3{1, 3, 3}));
}

}  // namespace
