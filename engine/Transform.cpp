/*
 * Works out world poses from the stored local ones and turns world values back into local ones. No
 * world pose is cached: reads walk up the parents, and writes convert into the parent's space,
 * store the result and call MarkChanged so that outside caches can notice. Tree operations are
 * passed on to the GameObject, which holds the hierarchy.
 */
#include "engine/Transform.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine {
namespace {
// Divides per axis, giving 0 where the divisor is 0 so that a flattened parent yields no
// infinities: (6, 5, 3) by (2, 0, 1) is (3, 0, 3).
Vector3 Divide(Vector3 v, Vector3 by) {
    auto safe = [](float a, float b) { return b == 0.f ? 0.f : a / b; };
    return {safe(v.x, by.x), safe(v.y, by.y), safe(v.z, by.z)};
}
}  // namespace

Component* Transform::AddCopyTo(GameObject& target) const { return &target.transform(); }

void Transform::CopyFieldsTo(Component& copy, const CopyMap&) const {
    // The cast relies on copy being a Transform, which is what AddCopyTo returns.
    auto& to = static_cast<Transform&>(copy);
    to.localPosition_ = localPosition_;
    to.localRotation_ = localRotation_;
    to.localScale_ = localScale_;
    // The physics keeps world boxes until a pose changes; the copy's pose is a change like any other.
    to.MarkChanged();
}

Vector3 Transform::position() const {
    const Transform* p = parent();
    if (!p) return localPosition_;
    // As the parent's TransformPoint would, from its pose taken in one walk up the tree.
    Vector3 parentPosition, parentScale;
    Quaternion parentRotation;
    p->GetWorldPose(parentPosition, parentRotation, parentScale);
    // Scale comes first, then rotation, then the offset: under an unrotated parent at (10, 0, 0)
    // with scale 2, local (1, 0, 0) lands at (12, 0, 0).
    return parentPosition + parentRotation * Vector3::Scale(parentScale, localPosition_);
}

void Transform::setPosition(Vector3 world) {
    const Transform* p = parent();
    localPosition_ = p ? p->InverseTransformPoint(world) : world;
    MarkChanged();
}

Quaternion Transform::rotation() const {
    const Transform* p = parent();
    return p ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::setRotation(Quaternion world) {
    const Transform* p = parent();
    // Solves parent * local = world for local; normalising keeps rounding errors from building up
    // over repeated writes.
    localRotation_ = (p ? p->rotation().Inverse() * world : world).Normalized();
    MarkChanged();
}

// With stamps of 5 here, 9 on the parent and 3 on the grandparent the answer is 9. If the
// grandparent then moves, it takes a stamp above all of these, and the answer grows.
std::uint64_t Transform::WorldChangeStamp() const {
    std::uint64_t latest = changeStamp_;
    for (const GameObject* o = gameObject().parent(); o; o = o->parent())
        latest = std::max(latest, o->transform().changeStamp_);
    return latest;
}

// Multiplies the scales axis by axis and ignores rotations, so below a rotated object with uneven
// scale it only approximates the true world scale.
Vector3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? Vector3::Scale(p->lossyScale(), localScale_) : localScale_;
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    const Transform* p = parent();
    if (!p) {
        localPosition_ = position;
        localRotation_ = rotation.Normalized();
    } else {
        // As setPosition and setRotation would, from the parent's pose taken once.
        Vector3 parentPosition, parentScale;
        Quaternion parentRotation;
        p->GetWorldPose(parentPosition, parentRotation, parentScale);
        const Quaternion inverse = parentRotation.Inverse();
        localPosition_ = Divide(inverse * (position - parentPosition), parentScale);
        localRotation_ = (inverse * rotation).Normalized();
    }
    MarkChanged();
}

// Needs a parent. It and GetWorldPose call each other one level up at a time until the root, whose
// local pose is its world pose.
void Transform::GetWorldPoseUnderParent(Vector3& position, Quaternion& rotation, Vector3& scale) const {
    const Transform* p = parent_;
    Vector3 parentPosition, parentScale;
    Quaternion parentRotation;
    p->GetWorldPose(parentPosition, parentRotation, parentScale);
    position = parentPosition + parentRotation * Vector3::Scale(parentScale, localPosition_);
    rotation = parentRotation * localRotation_;
    scale = Vector3::Scale(parentScale, localScale_);
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    return position() + rotation() * Vector3::Scale(lossyScale(), local);
}

// Undoes TransformPoint in reverse order: offset, rotation, then scale. An axis with zero scale
// cannot be recovered and comes back as 0.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    return Divide(rotation().Inverse() * (world - position()), lossyScale());
}

void Transform::SetParent(Transform* newParent, bool keepWorldPose) {
    gameObject().SetParent(newParent ? &newParent->gameObject() : nullptr, keepWorldPose);
}

std::size_t Transform::ChildCount() const { return gameObject().ChildCount(); }

Transform* Transform::Child(std::size_t index) const { return &gameObject().Child(index)->transform(); }

Transform* Transform::ChildNamed(std::string_view path) const {
    GameObject* child = gameObject().ChildNamed(path);
    return child ? &child->transform() : nullptr;
}

Transform& Transform::root() const { return gameObject().root().transform(); }

bool Transform::IsUnder(const Transform& ancestor) const { return gameObject().IsUnder(ancestor.gameObject()); }

std::size_t Transform::SiblingIndex() const { return gameObject().SiblingIndex(); }

void Transform::SetSiblingIndex(std::size_t index) { gameObject().SetSiblingIndex(index); }

void Transform::DestroyAllChildren() {
    // Destruction waits until the end of the frame, so the child list is not shortened while it is
    // walked.
    for (const auto& child : gameObject().children()) World::Destroy(child.get());
}

void Transform::Translate(Vector3 delta, Space space) {
    // Only the rotation is applied to a Self delta, not the scale, so its length stays in world
    // units.
    if (space == Space::Self) delta = rotation() * delta;
    setPosition(position() + delta);
}

void Transform::Rotate(Vector3 eulerDegrees, Space space) {
    const Quaternion turn = Quaternion::Euler(eulerDegrees);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self)
        setLocalRotation(localRotation_ * turn);
    else
        setRotation(turn * rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    const Quaternion turn = Quaternion::AngleAxis(degrees, axis);
    // Swings the offset from the point: at (1, 0, 0), half a turn about the y axis through the
    // origin leads to (-1, 0, 0). The object then turns by the same amount, so it keeps its side
    // towards the point.
    setPosition(point + turn * (position() - point));
    setRotation(turn * rotation());
}

void Transform::LookAt(Vector3 worldPoint, Vector3 worldUp) {
    const Vector3 direction = worldPoint - position();
    // The limit is on the squared length, so a target within a millionth of a unit gives no usable
    // direction and the rotation stays as it is.
    if (direction.SqrMagnitude() < 1e-12f) return;
    setRotation(Quaternion::LookRotation(direction, worldUp));
}

}  // namespace engine
