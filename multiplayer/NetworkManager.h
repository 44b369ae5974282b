#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"

namespace TorvenNet_::Management::General {

// The game-server connection of the client. Online play comes with the network layer; until then the game is
// never connected, so every online branch of the game takes its offline road.
class NetworkManager : public engine::Component {
public:
    static inline engine::Ref<NetworkManager> Instance;

    void OnCreated() override { Instance = this; }

    bool IsConnected = false;
    // Leaves the game server; nothing to leave while offline.
    void Disconnect() { IsConnected = false; }

    ENGINE_COPYABLE(engine::Component);
};

}  // namespace TorvenNet_::Management::General
