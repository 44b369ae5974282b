#pragma once

#include <memory>
#include <string>

#include "engine/Ref.h"
#include "multiplayer/NetworkComponent.h"

namespace Jov {
class CharacterItem;
}
namespace DEV_::Scripts::JSONObject::CharacterController {
class CharacterController;
}

namespace TorvenNet_::Components::Custom {

// The room's player records on a character. Each initialisation also finds the on-foot controller among the
// object's children, switches its character camera's object off and disables the controller: the spawner's
// set-up leaves walking to what enables it again.
class NetworkCharacterController : public NetworkComponent {
public:
    engine::Ref<Jov::CharacterItem> CharacterItem;
    engine::Ref<DEV_::Scripts::JSONObject::CharacterController::CharacterController> CharacterController;
    std::string CharacterItemId;

    void Initialize(std::shared_ptr<TorvenNet::Data::DataTypes::ClientData> clientData,
                    std::shared_ptr<TorvenNet::Client::Component::NetworkPlayer> networkPlayer,
                    TorvenNet::Client::Component::NetworkIdentity* identity) override;
    void SetCharacterItem(Jov::CharacterItem* characterItem);

    ENGINE_COPYABLE_DECLARED;
};

}  // namespace TorvenNet_::Components::Custom
