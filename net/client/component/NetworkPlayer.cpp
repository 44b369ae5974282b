/*
 * Keeps one player's shared record and routes received entity states to the identity of the
 * matching object. Ending the record clears every link, after which updates are ignored.
 */
#include "net/client/component/NetworkPlayer.h"

#include "engine/GameObject.h"
#include "engine/World.h"

namespace TorvenNet::Client::Component {

using Data::DataTypes::EntityDataType;

NetworkPlayer::NetworkPlayer(std::int32_t connectionId, const std::string& playFabId, const std::string& name,
                             std::int32_t actorNumber)
    : ClientData(std::make_shared<Data::DataTypes::ClientData>(name, connectionId, playFabId, actorNumber)) {}

void NetworkPlayer::SetCarPlayFabId(const std::string& playerDataPlayFabId) {
    if (ClientData) ClientData->PlayFabId = Data::DataTypes::ByteString(playerDataPlayFabId);
    if (auto* car = CarIdentity.get()) {
        car->PlayFabId = playerDataPlayFabId;
        // UpdateData picks an identity by this kind, so a record sent from this object reaches the
        // car on the other side.
        car->EntityData.EntityDataType = EntityDataType::Car;
    }
}

void NetworkPlayer::SetCharacterPlayFabId(const std::string& playerDataPlayFabId) {
    if (ClientData) ClientData->PlayFabId = Data::DataTypes::ByteString(playerDataPlayFabId);
    if (auto* character = CharacterIdentity.get()) character->EntityData.EntityDataType = EntityDataType::Character;
}

void NetworkPlayer::UpdateData(const Data::DataTypes::NetworkEntityData& networkEntityData) {
    // A record for connection 9 reaching the player of connection 7 stops here, before any
    // identity is touched.
    if (_isDisposed || !ClientData || networkEntityData.ConnectionId != ClientData->ConnectionId) return;
    NetworkIdentity* identity = nullptr;
    switch (networkEntityData.EntityDataType) {
        case EntityDataType::Removable: identity = RemovableIdentity.get(); break;
        case EntityDataType::Car: identity = CarIdentity.get(); break;
        case EntityDataType::Character: identity = CharacterIdentity.get(); break;
        default: return;
    }
    if (identity) identity->ApplyTransform(networkEntityData);
}

void NetworkPlayer::Destroy() {
    if (_isDisposed) return;
    // The objects must go before Dispose(), which clears the references they are found through.
    // Identities that are unset are skipped.
    for (auto* identity : {CarIdentity.get(), RemovableIdentity.get(), CharacterIdentity.get()})
        if (identity) engine::World::Destroy(&identity->gameObject());
    // Virtual, so a derived player's cleanup runs too; the base version sets the flag that makes a
    // second call return early.
    Dispose();
}

void NetworkPlayer::Dispose() {
    // Drops only this player's share; the record lives on while another holder keeps it.
    ClientData.reset();
    CarIdentity = {};
    RemovableIdentity = {};
    CharacterIdentity = {};
    _isDisposed = true;
}

}  // namespace TorvenNet::Client::Component
