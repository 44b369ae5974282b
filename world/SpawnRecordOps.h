#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Jov::SpawnRecordOps {

// What every spawn record does to the object it refers to. A record outlives its object as a matter of
// course (pool trimming, scene unloads), so each of these is a no-op once the object is gone.

template <class C>
void SetActive(const engine::Ref<C>& part, bool active) {
    if (part) part->gameObject().SetActive(active);
}

template <class C>
void SetPoint(const engine::Ref<C>& part, engine::Vector3 position, engine::Quaternion rotation) {
    if (part) part->transform().SetPositionAndRotation(position, rotation);
}

template <class C>
void SetPoint(const engine::Ref<C>& part, const engine::Transform* point) {
    if (point) SetPoint(part, point->position(), point->rotation());
}

// Keeps the world position: a part moved under a mount point stays where it was placed.
template <class C>
void SetParent(const engine::Ref<C>& part, engine::Transform* parent) {
    if (part) part->transform().SetParent(parent, true);
}

}  // namespace Jov::SpawnRecordOps
