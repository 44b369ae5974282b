#pragma once

#include <cstdint>
#include <string_view>

#include "engine/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class Space { Self, World };

// Position, rotation and scale of an object, local to its parent. Every GameObject has exactly one, made with
// the object; the hierarchy itself lives on GameObject, and the tree accessors here read it.
class Transform final : public Component {
public:
    Transform() = default;

    Vector3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vector3 p) {
        localPosition_ = p;
        MarkChanged();
    }
    Quaternion localRotation() const { return localRotation_; }
    void setLocalRotation(Quaternion q) {
        localRotation_ = q.Normalized();
        MarkChanged();
    }
    Vector3 localScale() const { return localScale_; }
    void setLocalScale(Vector3 s) {
        localScale_ = s;
        MarkChanged();
    }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalEulerAngles(Vector3 euler) {
        localRotation_ = Quaternion::Euler(euler);
        MarkChanged();
    }

    // Caches of a world pose (the physics' static bounds) ask whether it may have moved. Every change of the
    // local pose or of the parent takes a new stamp from one ever-growing counter, so the latest stamp over a
    // transform and its ancestors grows exactly when its world pose may have changed.
    std::uint64_t WorldChangeStamp() const;
    void MarkChanged() { changeStamp_ = ++lastStamp_; }

    Vector3 position() const;
    void setPosition(Vector3 world);
    Quaternion rotation() const;
    void setRotation(Quaternion world);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(Vector3 euler) { setRotation(Quaternion::Euler(euler)); }
    Vector3 lossyScale() const;
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);
    // As SetPositionAndRotation, for a rotation the caller has made unit (Quaternion::Lerp's result): at the root
    // it is stored as given, where the length test would wait on the ease in every remote copy's step. Under a
    // parent the rotation is taken into its space and normalised as always.
    void SetPositionAndUnitRotation(Vector3 position, Quaternion unitRotation) {
        if (parent_) return SetPositionAndRotation(position, unitRotation);
        localPosition_ = position;
        localRotation_ = unitRotation;
        MarkChanged();
    }
    // The world position, rotation and scale together, from one walk up the parents where each alone walks
    // them again. At the root they are the local ones, read in place: every remote copy reads its pose so in
    // every step.
    void GetWorldPose(Vector3& position, Quaternion& rotation, Vector3& scale) const {
        if (parent_) {
            // Through locals of its own: handing the caller's on would take their addresses, and a caller's
            // values whose address is taken live in memory on its common path as well.
            Vector3 worldPosition, worldScale;
            Quaternion worldRotation;
            GetWorldPoseUnderParent(worldPosition, worldRotation, worldScale);
            position = worldPosition;
            rotation = worldRotation;
            scale = worldScale;
            return;
        }
        position = localPosition_;
        rotation = localRotation_;
        scale = localScale_;
    }

    Transform* parent() const { return parent_; }
    void SetParent(Transform* parent, bool keepWorldPose = true);
    std::size_t ChildCount() const;
    Transform* Child(std::size_t index) const;
    Transform* ChildNamed(std::string_view path) const;
    Transform& root() const;
    bool IsUnder(const Transform& ancestor) const;
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    // Destroys every child object (at the end of the frame).
    void DestroyAllChildren();

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

    void Translate(Vector3 delta, Space space = Space::Self);
    void Rotate(Vector3 eulerDegrees, Space space = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float degrees);
    void LookAt(Vector3 worldPoint, Vector3 worldUp = Vector3::up());

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return rotation().Inverse() * world; }

    // A copied object has its own Transform from the start: the copy is that one, given this local pose.
    Component* AddCopyTo(GameObject& target) const override;
    void CopyFieldsTo(Component& copy, const CopyMap& map) const override;

private:
    friend class GameObject;

    void GetWorldPoseUnderParent(Vector3& position, Quaternion& rotation, Vector3& scale) const;

    // The parent object's transform, kept by GameObject wherever it sets the object's parent, so that the pose
    // reads above need not go through the object.
    Transform* parent_ = nullptr;
    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_{1, 1, 1};
    std::uint64_t changeStamp_ = ++lastStamp_;
    static inline std::uint64_t lastStamp_ = 0;
};

}  // namespace engine
