#pragma once

#include <memory>
#include <string>

#include "engine/Ref.h"
#include "world/TruckPool.h"

namespace TorvenNet_::Management::Spawning {

class TruckSerializer;

// A truck of the room paired with its driver's backend id. The network manager keeps it until its next reset;
// the truck itself may go earlier, when its driver leaves, and then reads as absent.
struct MultiplayerCarPool {
    std::string PlayFabId;
    std::shared_ptr<Jov::TruckPool> TruckPool;
    engine::Ref<Spawning::TruckSerializer> TruckSerializer;

    MultiplayerCarPool() = default;
    MultiplayerCarPool(std::string playFabId, std::shared_ptr<Jov::TruckPool> tp,
                       engine::Ref<Spawning::TruckSerializer> ts)
        : PlayFabId(std::move(playFabId)), TruckPool(std::move(tp)), TruckSerializer(std::move(ts)) {}

    void SetActive(bool value) const {
        if (TruckPool) TruckPool->SetActive(value);
    }
};

}  // namespace TorvenNet_::Management::Spawning
