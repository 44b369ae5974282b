/*
 * Runs the client side of a hub connection against the runtime's HubService: Start asks it for
 * admission, Invoke hands it calls, and Deliver passes a call to the handler registered under its
 * method name. The state goes from Disconnected through Connecting to Connected, and a refused
 * start returns it to Disconnected, so Start may be tried again.
 */
#include "platform/hub/HubConnection.h"

#include <utility>

#include "engine/Runtime.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/hub/HubService.h"

namespace platform::hub {

const char* StateName(HubConnectionState state) {
    switch (state) {
        case HubConnectionState::Connecting:
            return "Connecting";
        case HubConnectionState::Connected:
            return "Connected";
        case HubConnectionState::Disconnected:
            break;
    }
    return "Disconnected";
}

HubConnection::HubConnection(std::string url, TokenProvider accessTokenProvider)
    : url_(std::move(url)), accessTokenProvider_(std::move(accessTokenProvider)) {}

engine::Task<void> HubConnection::Start() {
    auto self = shared_from_this();  // the connection outlives its start whoever drops it meanwhile
    if (state_ != HubConnectionState::Disconnected) throw HubError("the connection has already been started");
    // Set before the first suspension, so a second Start made during the wait fails the check
    // above.
    state_ = HubConnectionState::Connecting;
    const std::string token = accessTokenProvider_ ? accessTokenProvider_() : std::string();
    co_await engine::NextFrameAsync{};
    auto& hub = engine::Runtime::Current().System<HubService>();
    const std::string refusal = hub.Admit(url_, token);
    if (!refusal.empty()) {
        state_ = HubConnectionState::Disconnected;
        throw HubError(refusal);
    }
    // The id and the state are in place before the hub hears of the connection, so Started sees it
    // connected.
    connectionId_ = crypto::RandomToken();
    state_ = HubConnectionState::Connected;
    hub.Started(self);
}

engine::Task<void> HubConnection::Invoke(std::string method, std::string first, std::string second) {
    auto self = shared_from_this();
    if (state_ != HubConnectionState::Connected)
        throw HubError("the connection is not connected");
    // The hub receives the call before the wait, which delays only the completion the caller sees.
    engine::Runtime::Current().System<HubService>().Received(method, first, second);
    co_await engine::NextFrameAsync{};
}

void HubConnection::OnMethod(const std::string& method, MethodHandler handler) {
    std::lock_guard lock(handlersMutex_);
    handlers_[method] = std::move(handler);
}

// Leaves out the query: "a/b?c=1" gives "a/b", and without a '?' find returns npos, which keeps
// the whole text.
std::string HubConnection::ToString() const { return url_.substr(0, url_.find('?')); }

void HubConnection::Deliver(const std::string& method, const std::string& first, const std::string& second) {
    MethodHandler handler;
    {
        std::lock_guard lock(handlersMutex_);
        auto it = handlers_.find(method);
        if (it == handlers_.end()) return;
        // Copied so that the handler runs after the lock is released and may itself call OnMethod,
        // which takes the same mutex.
        handler = it->second;
    }
    handler(first, second);
}

}  // namespace platform::hub
