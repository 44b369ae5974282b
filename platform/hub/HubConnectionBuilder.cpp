/*
 * Collects an address and an optional token provider through chained calls; each Build copies both
 * into a new connection, so a builder can be used again.
 */
#include "platform/hub/HubConnectionBuilder.h"

#include <utility>

namespace platform::hub {

HubConnectionBuilder& HubConnectionBuilder::WithUrl(std::string url) {
    url_ = std::move(url);
    // Drops a provider set by an earlier call, so the connection is built without one.
    accessTokenProvider_ = nullptr;
    return *this;
}

HubConnectionBuilder& HubConnectionBuilder::WithUrl(std::string url, HubConnection::TokenProvider accessTokenProvider) {
    url_ = std::move(url);
    accessTokenProvider_ = std::move(accessTokenProvider);
    return *this;
}

std::shared_ptr<HubConnection> HubConnectionBuilder::Build() const {
    return std::make_shared<HubConnection>(url_, accessTokenProvider_);
}

}  // namespace platform::hub
