/*
 * Ties a component to one player by storing the three arguments once. Later calls return before
 * any assignment, so even different arguments cannot move it to another player.
 */
#include "multiplayer/NetworkComponent.h"

#include <utility>

namespace TorvenNet_::Components {

void NetworkComponent::Initialize(std::shared_ptr<TorvenNet::Data::DataTypes::ClientData> clientData,
                                  std::shared_ptr<TorvenNet::Client::Component::NetworkPlayer> networkPlayer,
                                  TorvenNet::Client::Component::NetworkIdentity* identity) {
    if (_isInitialized) return;
    ClientData = std::move(clientData);
    NetworkPlayer = std::move(networkPlayer);
    Identity = identity;
    _isInitialized = true;
}

}  // namespace TorvenNet_::Components
