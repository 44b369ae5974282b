#pragma once

#include "engine/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "world/SpawnRecordOps.h"

namespace Jov {

// The operations of a record that refers to one placed object through one reference: `Self` names it with
// PlacedPart(). Each is a no-op once the object is gone.
template <class Self>
struct SpawnRecord {
    void SetActive(bool active) const { SpawnRecordOps::SetActive(Part(), active); }
    // Nothing without a point.
    void SetPoint(const engine::Transform* point) const { SpawnRecordOps::SetPoint(Part(), point); }
    void SetPoint(engine::Vector3 position, engine::Quaternion rotation) const {
        SpawnRecordOps::SetPoint(Part(), position, rotation);
    }
    // Keeps the world position.
    void SetParent(engine::Transform* parent) const { SpawnRecordOps::SetParent(Part(), parent); }

private:
    const auto& Part() const { return static_cast<const Self&>(*this).PlacedPart(); }
};

}  // namespace Jov
