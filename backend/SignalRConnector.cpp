/*
 * Runs two hub connections: one that is only started, and one that sends and receives. InitAsync
 * must run before SendMessageAsync, because it creates the connection used for sending. Incoming
 * messages go from the hub's receive thread to the main thread and then to the handlers in
 * OnMessageReceived. Start and send failures end in the log, not with the caller.
 */
#include "backend/SignalRConnector.h"

#include <exception>
#include <utility>

#include "backend/SignalRSettings.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/Runtime.h"
#include "platform/hub/HubConnection.h"
#include "platform/hub/HubConnectionBuilder.h"

namespace Jov {

engine::Task<void> SignalRConnector::InitAsync() {
    // Holds the connector across the awaits below.
    auto self = shared_from_this();
    const SignalRSettings& settings = engine::Runtime::Current().System<SignalRSettings>();
    const std::string baseUrl = settings.hubBaseUrl;

    connection = platform::hub::HubConnectionBuilder().WithUrl(baseUrl + "/" + "hub").Build();
    engine::Log::Info("hubConnection " + connection->ToString());

    // The publish/subscribe connection stays open on its own; nothing keeps or listens to it here.
    auto pubSub = platform::hub::HubConnectionBuilder()
                      .WithUrl(baseUrl + "/client/?hub=pubsub", settings.pubSubAccessToken)
                      .Build();
    // StartConnectionAsync swallows a failed start, so the main connection is still set up
    // afterwards.
    co_await StartConnectionAsync(pubSub);
    engine::Log::Info("hubConnection " + pubSub->ToString());

    // The hub calls this on its receive thread: build the message and hand it to the main thread, where the
    // handlers run in arrival order.
    connection->OnMethod("ReceiveMessage", [handlers = OnMessageReceived](const std::string& user, const std::string& text) {
        PF::Message message;
        message.UserName(user);
        message.Text(text);
        // The closure owns the message and shares the handler list, so it needs no live connector;
        // handlers added before it runs are called too.
        engine::MainThread::Post([handlers, message] {
            if (handlers->empty()) return;
            // Loops over a copy, so a handler may add or remove handlers without breaking the
            // iteration.
            for (const MessageHandler& handler : MessageHandlers(*handlers)) handler(message);
        });
    });
    // Started only after the receive callback is registered, so early messages are not missed.
    co_await StartConnectionAsync(connection);
}

engine::Task<void> SignalRConnector::SendMessageAsync(PF::Message message) {
    auto self = shared_from_this();
    try {
        // Thrown inside the try, so a send before InitAsync is logged like a failed call.
        if (!connection) throw platform::hub::HubError("the connector has no connection");
        co_await connection->Invoke("SendMessage", message.UserName(), message.Text());
    } catch (...) {
        engine::Log::Error("Error " + engine::Log::Describe(std::current_exception()));
    }
}

engine::Task<void> SignalRConnector::StartConnectionAsync(std::shared_ptr<platform::hub::HubConnection> con) {
    try {
        co_await con->Start();
        engine::Log::Info(std::string("connection ") + con->StateName());
    } catch (...) {
        engine::Log::Error("Error " + engine::Log::Describe(std::current_exception()));
    }
}

}  // namespace Jov
