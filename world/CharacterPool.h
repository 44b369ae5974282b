#pragma once

#include <string>
#include <utility>

#include "engine/Ref.h"
#include "gameplay/CharacterItem.h"
#include "world/SpawnRecord.h"

namespace Jov {

// A spawned on-foot character: its catalogue item id and the component on the character's root object.
struct CharacterPool : SpawnRecord<CharacterPool> {
    std::string ItemId;
    engine::Ref<CharacterItem> CP;

    CharacterPool() = default;
    CharacterPool(std::string itemId, engine::Ref<CharacterItem> cp) : ItemId(std::move(itemId)), CP(std::move(cp)) {}

    const engine::Ref<CharacterItem>& PlacedPart() const { return CP; }

    void Reset() {
        ItemId.clear();
        CP.reset();
    }
};

}  // namespace Jov
