#pragma once

#include <memory>
#include <string>

#include "engine/Ref.h"
#include "world/CharacterPool.h"

namespace TorvenNet_::Management::Spawning {

class CharacterSerializer;

// A character of the room paired with its player's backend id; kept like the truck record.
struct MultiplayerCharacterPool {
    std::string PlayFabId;
    std::shared_ptr<Jov::CharacterPool> CharacterPool;
    engine::Ref<Spawning::CharacterSerializer> CharacterSerializer;

    MultiplayerCharacterPool() = default;
    MultiplayerCharacterPool(std::string playFabId, std::shared_ptr<Jov::CharacterPool> cp,
                             engine::Ref<Spawning::CharacterSerializer> cs)
        : PlayFabId(std::move(playFabId)), CharacterPool(std::move(cp)), CharacterSerializer(std::move(cs)) {}

    void SetActive(bool value) const {
        if (CharacterPool) CharacterPool->SetActive(value);
    }
};

}  // namespace TorvenNet_::Management::Spawning
