#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "net/data/types/ClientData.h"

namespace Jov {
class TruckProperties;
}

namespace TorvenNet_::Management::Spawning {

// Carries the record of the player who drives a spawned truck and shows that player's name over it: another
// player's truck shows the name, the local truck shows none. The record is given before the first frame.
class TruckSerializer : public engine::Component {
public:
    engine::Ref<Jov::TruckProperties> truckProperties;
    std::shared_ptr<TorvenNet::Data::DataTypes::ClientData> PlayerRuntimeData;
    std::string currentPlayFabId;

    void OnEnabled() override;
    void OnStarted() override;

    void SetPlayerRuntimeData(std::shared_ptr<TorvenNet::Data::DataTypes::ClientData> data) {
        PlayerRuntimeData = std::move(data);
    }
    // Shows the name tag with the driver's display name.
    void SetDisplayName();

    ENGINE_COPYABLE_DECLARED;
};

}  // namespace TorvenNet_::Management::Spawning
