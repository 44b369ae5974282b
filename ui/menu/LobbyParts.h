#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/Ref.h"
#include "engine/ui/PanelGroup.h"
#include "multiplayer/NetworkManager.h"
#include "multiplayer/NetworkRoomManager.h"
#include "ui/framework/ScreenParts.h"

// Steps the lobby screens share.
namespace TorvenNet_::UserInterface {

inline constexpr float kLobbyFadeSeconds = 0.5f;

// The lobby's faded switch of a view: the group starts from nothing and fades to its end over half a second,
// while it takes touches (or stops taking them) at once.
inline void FadeGroup(const engine::Ref<engine::PanelGroup>& group, bool shown) {
    if (!group) return;
    Jov::screen_parts::FadeFrom(group, 0, shown ? 1.0f : 0.0f, kLobbyFadeSeconds);
    group->setInteractable(shown);
    group->setBlocksInput(shown);
}

// The room manager's current room (the empty room while in none); none without a room manager.
inline std::shared_ptr<Management::Lobby::Runtime::RuntimeRoom> CurrentRoom() {
    using Management::General::NetworkManager;
    if (!NetworkManager::Exists()) return nullptr;
    const auto* rooms = NetworkManager::Instance()->RoomManager.get();
    return rooms ? rooms->CurrentRoomData : nullptr;
}

// Puts a refresh on the network manager's queue, which runs one action a frame while connected.
inline void EnqueueRefresh(std::function<void()> action) {
    using Management::General::NetworkManager;
    if (NetworkManager::Exists()) NetworkManager::Instance()->NetworkManagerActionQueue.push_back(std::move(action));
}

}  // namespace TorvenNet_::UserInterface
