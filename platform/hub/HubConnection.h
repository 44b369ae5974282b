#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

#include "engine/Task.h"

namespace platform::hub {

class HubService;

enum class HubConnectionState { Disconnected, Connecting, Connected };

// "Disconnected", "Connecting", "Connected".
const char* StateName(HubConnectionState state);

// A start the hub refused or an invocation on a connection that is not connected.
class HubError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One client connection to the realtime hub. Built by HubConnectionBuilder; held by shared pointer, since the
// hub keeps every started connection open for the life of the process.
class HubConnection : public std::enable_shared_from_this<HubConnection> {
public:
    // Runs on the hub's receive thread, never on the main thread: hand the work over (MainThread::Post).
    using MethodHandler = std::function<void(const std::string&, const std::string&)>;
    using TokenProvider = std::function<std::string()>;

    HubConnection(std::string url, TokenProvider accessTokenProvider);

    // Completes on a later frame, connected, or fails with a HubError (the state is Disconnected again).
    engine::Task<void> Start();
    // Invokes a hub method with two texts; completes on a later frame. Fails unless connected.
    engine::Task<void> Invoke(std::string method, std::string first, std::string second);
    // The handler the hub calls for a client method; one per name, a later one replaces it.
    void OnMethod(const std::string& method, MethodHandler handler);

    HubConnectionState State() const { return state_; }
    const char* StateName() const { return hub::StateName(state_); }
    // Empty until connected.
    const std::string& ConnectionId() const { return connectionId_; }
    // The address without its query: what a log line may show (a token never appears in it).
    std::string ToString() const;
    const std::string& Url() const { return url_; }

private:
    friend class HubService;
    // Called on the receive thread.
    void Deliver(const std::string& method, const std::string& first, const std::string& second);

    std::string url_;
    TokenProvider accessTokenProvider_;
    HubConnectionState state_ = HubConnectionState::Disconnected;
    std::string connectionId_;
    std::mutex handlersMutex_;
    std::map<std::string, MethodHandler> handlers_;
};

}  // namespace platform::hub
