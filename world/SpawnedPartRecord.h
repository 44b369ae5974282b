#pragma once

#include <string>
#include <utility>

#include "engine/Ref.h"
#include "engine/Transform.h"
#include "world/SpawnRecord.h"

namespace Jov {

// The common shape of the records of one spawned part placed by its transform (body kit, bars, yellow light,
// trailer): the item id it shows and the part's transform.
struct SpawnedPartRecord : SpawnRecord<SpawnedPartRecord> {
    std::string ItemId;
    engine::Ref<engine::Transform> Transform;

    SpawnedPartRecord() = default;
    SpawnedPartRecord(std::string itemId, engine::Ref<engine::Transform> t)
        : ItemId(std::move(itemId)), Transform(std::move(t)) {}

    const engine::Ref<engine::Transform>& PlacedPart() const { return Transform; }

protected:
    void ResetPart() {
        Transform.reset();
        ItemId.clear();
    }
};

}  // namespace Jov
