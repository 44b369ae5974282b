#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/Message.h"
#include "engine/Task.h"

namespace platform::hub {
class HubConnection;
}

namespace Jov {

// Opens the test screen's hub connections, hands every message the hub pushes to the main thread and sends
// the typed ones. Held by shared pointer: a start under way keeps its connector alive.
class SignalRConnector : public std::enable_shared_from_this<SignalRConnector> {
public:
    using MessageHandler = std::function<void(const PF::Message&)>;
    using MessageHandlers = std::vector<MessageHandler>;

    // Called on the main thread, in arrival order. Shared with the hub's receive path, which only hands over.
    std::shared_ptr<MessageHandlers> OnMessageReceived = std::make_shared<MessageHandlers>();
    // The connection that receives and sends.
    std::shared_ptr<platform::hub::HubConnection> connection;

    engine::Task<void> InitAsync();
    engine::Task<void> SendMessageAsync(PF::Message message);
    // Starts `con`; a failure is logged and the task still completes normally.
    static engine::Task<void> StartConnectionAsync(std::shared_ptr<platform::hub::HubConnection> con);
};

}  // namespace Jov
