/*
 * Binds a character to its room player and takes local control away from it. Initialize first lets
 * the base class keep the player's records, then turns to the on-foot controller below the object;
 * SetCharacterItem only stores a reference and may come before or after.
 */
#include "multiplayer/NetworkCharacterController.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "gameplay/CharacterController.h"
#include "gameplay/CharacterItem.h"

namespace TorvenNet_::Components::Custom {

using OnFootController = DEV_::Scripts::JSONObject::CharacterController::CharacterController;

ENGINE_COPYABLE_DEFINE(NetworkCharacterController, NetworkComponent, CharacterItemId);

void NetworkCharacterController::Initialize(std::shared_ptr<TorvenNet::Data::DataTypes::ClientData> clientData,
                                            std::shared_ptr<TorvenNet::Client::Component::NetworkPlayer> networkPlayer,
                                            TorvenNet::Client::Component::NetworkIdentity* identity) {
    // The base ignores a repeated call, but the steps below run again each time. The two shared
    // pointers are moved out here, so later code must read the members instead.
    NetworkComponent::Initialize(std::move(clientData), std::move(networkPlayer), identity);
    CharacterController = gameObject().FindBelow<OnFootController>(true);
    OnFootController* controller = CharacterController.get();
    if (!controller) return;
    if (engine::Transform* camera = controller->CharacterCamera.get()) camera->gameObject().SetActive(false);
    controller->setEnabled(false);
}

void NetworkCharacterController::SetCharacterItem(Jov::CharacterItem* characterItem) { CharacterItem = characterItem; }

}  // namespace TorvenNet_::Components::Custom
