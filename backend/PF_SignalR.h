#pragma once

#include <memory>
#include <string>

#include "backend/Message.h"
#include "backend/PF_Part.h"
#include "engine/Task.h"

namespace platform::hub {
class HubConnection;
}

namespace Jov {

class SignalRConnector;

// The backend client's realtime hub part. Only the developer test screen uses the hub; starting the part
// opens no connection, so it is ready at once.
class PF_SignalR : public PF_Part {
public:
    void Init(PlayFabManager* pm) {
        playFabManager = pm;
        _isInitialized = true;
    }

    // Connects to `url` with `accessToken` as the connection's token; the connection is not kept.
    engine::Task<void> Connect(std::string url, std::string accessToken);
    // The test start: a new connector, its connections, and the send button wired to SendMessage.
    engine::Task<void> NewStart();
    // Appends a received message to the test screen's text.
    void UpdateReceivedMessages(const PF::Message& newMessage);
    // Sends the test screen's input as "Example", without waiting.
    void SendMessage();

    std::shared_ptr<platform::hub::HubConnection> _signalRHubConnection;  // nothing sets it
    std::shared_ptr<SignalRConnector> connector;  // none until the first test start
};

}  // namespace Jov
