#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "net/client/component/NetworkIdentity.h"
#include "net/data/types/ClientData.h"

namespace TorvenNet::Client::Component {

// The client's record of one connected player: its wire record and the identities of its truck, removable
// object and character. It owns the objects those identities sit on.
class NetworkPlayer {
public:
    std::shared_ptr<Data::DataTypes::ClientData> ClientData;
    engine::Ref<NetworkIdentity> CarIdentity;
    engine::Ref<NetworkIdentity> RemovableIdentity;
    engine::Ref<NetworkIdentity> CharacterIdentity;

    NetworkPlayer(std::int32_t connectionId, const std::string& playFabId, const std::string& name,
                  std::int32_t actorNumber);
    virtual ~NetworkPlayer() = default;
    NetworkPlayer(const NetworkPlayer&) = delete;
    NetworkPlayer& operator=(const NetworkPlayer&) = delete;

    void SetCarPlayFabId(const std::string& playerDataPlayFabId);
    void SetCharacterPlayFabId(const std::string& playerDataPlayFabId);
    // Hands a received state to the identity of its kind; states of other players, of kind Empty or for an
    // object this player does not have are dropped.
    void UpdateData(const Data::DataTypes::NetworkEntityData& networkEntityData);
    // Destroys the player's objects and ends the record; a second call does nothing.
    void Destroy();
    // Ends the record and leaves the objects in the world.
    virtual void Dispose();
    bool IsDisposed() const { return _isDisposed; }

private:
    bool _isDisposed = false;
};

}  // namespace TorvenNet::Client::Component
