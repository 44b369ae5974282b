#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "multiplayer/RuntimeRoom.h"

namespace TorvenNet_::Management::Lobby {

// The lobby and the rooms of the game server. Until the lobby is built it only asks for the room list and
// keeps the current room; it sits beside the network manager, which it tells it is there.
class NetworkRoomManager : public engine::Component {
public:
    std::shared_ptr<Runtime::RuntimeRoom> CurrentRoomData = std::make_shared<Runtime::RuntimeRoom>();

    void OnCreated() override;
    void SendGetRoomListMessage();
    void OnDisconnect() {}
    void Reset() { CurrentRoomData = std::make_shared<Runtime::RuntimeRoom>(); }
    void SubscribeAll() {}
    void UnsubscribeAll() {}

    ENGINE_COPYABLE(engine::Component);
};

}  // namespace TorvenNet_::Management::Lobby
