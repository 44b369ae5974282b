#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "net/client/component/NetworkIdentity.h"
#include "net/client/component/NetworkPlayer.h"
#include "net/data/types/ClientData.h"

namespace TorvenNet_::Components {

// The game side's base for a component that belongs to one player of the room: it keeps that player's wire
// record, network player and the object's identity from its first initialisation on. Not to be confused with
// the replication family's TorvenNet::Client::Component::NetworkComponent<T>.
class NetworkComponent : public engine::Component {
public:
    std::shared_ptr<TorvenNet::Data::DataTypes::ClientData> ClientData;
    std::shared_ptr<TorvenNet::Client::Component::NetworkPlayer> NetworkPlayer;
    engine::Ref<TorvenNet::Client::Component::NetworkIdentity> Identity;

    bool IsInitialized() const { return _isInitialized; }

    // The first call keeps the three; later calls keep what the first gave. The identity may be none.
    virtual void Initialize(std::shared_ptr<TorvenNet::Data::DataTypes::ClientData> clientData,
                            std::shared_ptr<TorvenNet::Client::Component::NetworkPlayer> networkPlayer,
                            TorvenNet::Client::Component::NetworkIdentity* identity);

    ENGINE_COPYABLE(engine::Component);

private:
    bool _isInitialized = false;
};

}  // namespace TorvenNet_::Components
