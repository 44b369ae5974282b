/*
 * Checks that copying a camera rig rebinds references inside the rig to the copy's own objects and
 * leaves a reference to an outside object as it was. BuildRig makes a small tree whose components
 * point at each other in several ways: directly, inside an array of rigs and inside a list of
 * instructions. The test then instantiates it elsewhere and compares pointers found by path in the
 * copy.
 */
#include "engine/resources/BuiltIn.h"
#include "platform/camerarig/BlendListCamera.h"
#include "platform/camerarig/DollyCart.h"
#include "platform/camerarig/FreeLookCamera.h"
#include "platform/camerarig/Path.h"
#include "platform/camerarig/RigFixture.h"
#include "platform/camerarig/VirtualCamera.h"

namespace platform::camerarig {
namespace {

using engine::GameObject;
using engine::Vector3;
using rig_testing::ExpectNear;

// The path is relative to the root and may go deeper, as in "Tour/Shot". The child has to exist,
// since the result is used without a null check.
template <class T>
T* Named(const GameObject* root, const char* path) {
    return root->ChildNamed(path)->Get<T>();
}

engine::Transform* Spot(const GameObject* root, const char* path) { return &root->ChildNamed(path)->transform(); }

// The camera rig of a truck template: cameras bound to points of their own tree, a tour on a track, and one
// camera aimed at a landmark outside the rig.
GameObject* BuildRig(GameObject* landmark) {
    // Points that others refer to are made first, because Named and Spot look them up in the tree
    // built so far.
    GameObject* rig = GameObject::Create("CameraRig");
    GameObject::Create("Seat", rig)->transform().setLocalPosition({0, 2, 1});
    GameObject::Create("Track", rig)->Add<Path>()->waypoints = {{0, 0, 0}, {0, 0, 10}};
    auto* cart = GameObject::Create("Cart", rig)->Add<DollyCart>();
    cart->path = Named<Path>(rig, "Track");

    auto* inside = GameObject::Create("Inside", rig)->Add<VirtualCamera>();
    inside->follow = Spot(rig, "Seat");
    inside->lookAt = Spot(rig, "Cart");
    // With no offset the camera stands exactly on the seat, which lets the test compare its
    // position with the seat's.
    inside->followOffset = {0, 0, 0};
    auto* dolly = GameObject::Create("Dolly", rig)->Add<VirtualCamera>();
    dolly->body = CameraBody::TrackedDolly;
    dolly->path = Named<Path>(rig, "Track");
    dolly->lookAt = &landmark->transform();
    auto* orbit = GameObject::Create("Orbit", rig)->Add<FreeLookCamera>();
    orbit->follow = Spot(rig, "Seat");
    // A reference held in an element of the camera's rigs, next to the one held by the camera
    // itself.
    orbit->rigs[0].lookAt = Spot(rig, "Cart");

    GameObject* tourObject = GameObject::Create("Tour", rig);
    auto* shot = GameObject::Create("Shot", tourObject)->Add<VirtualCamera>();
    shot->follow = Spot(rig, "Cart");
    tourObject->Add<BlendListCamera>()->instructions = {{shot, 5, {}}};
    return rig;
}

class RigCopyTest : public testing_support::EngineTest {};

TEST_F(RigCopyTest, ACopiedRigIsBoundToItsOwnTreeAndStillToTheWorldAroundIt) {
    GameObject* landmark = NewObject("Landmark");
    GameObject* original = BuildRig(landmark);
    // Placed 50 m away so that the two rigs' camera positions can be told apart.
    GameObject* copy = engine::BuiltIn::Instantiate(original, Vector3{50, 0, 0}, engine::Quaternion::identity());
    ASSERT_NE(copy, nullptr);

    EXPECT_EQ(Named<VirtualCamera>(copy, "Inside")->follow.get(), Spot(copy, "Seat"));
    EXPECT_EQ(Named<VirtualCamera>(copy, "Inside")->lookAt.get(), Spot(copy, "Cart"));
    EXPECT_EQ(Named<VirtualCamera>(copy, "Dolly")->path.get(), Named<Path>(copy, "Track"));
    // The one target outside the tree: the copy has to aim at the same landmark as the original.
    EXPECT_EQ(Named<VirtualCamera>(copy, "Dolly")->lookAt.get(), &landmark->transform());
    EXPECT_EQ(Named<DollyCart>(copy, "Cart")->path.get(), Named<Path>(copy, "Track"));
    EXPECT_EQ(Named<FreeLookCamera>(copy, "Orbit")->follow.get(), Spot(copy, "Seat"));
    EXPECT_EQ(Named<FreeLookCamera>(copy, "Orbit")->rigs[0].lookAt.get(), Spot(copy, "Cart"));
    const auto* tour = Named<BlendListCamera>(copy, "Tour");
    ASSERT_EQ(tour->instructions.size(), 1u);
    EXPECT_EQ(tour->instructions[0].camera.get(), Named<VirtualCamera>(copy, "Tour/Shot"));
    EXPECT_EQ(Named<VirtualCamera>(copy, "Tour/Shot")->follow.get(), Spot(copy, "Cart"));

    // Each rig shows its own truck's seat.
    ExpectNear(Named<VirtualCamera>(copy, "Inside")->State().position, {50, 2, 1});
    // The original is checked as well, since rebinding the copy must not move the original's
    // bindings.
    ExpectNear(Named<VirtualCamera>(original, "Inside")->State().position, {0, 2, 1});
}

}  // namespace
}  // namespace platform::camerarig
