#pragma once

#include <memory>
#include <string>

#include "platform/hub/HubConnection.h"

namespace platform::hub {

// Builds a hub connection for an address, with an optional access-token provider that is asked at each start.
class HubConnectionBuilder {
public:
    HubConnectionBuilder& WithUrl(std::string url);
    HubConnectionBuilder& WithUrl(std::string url, HubConnection::TokenProvider accessTokenProvider);
    std::shared_ptr<HubConnection> Build() const;

private:
    std::string url_;
    HubConnection::TokenProvider accessTokenProvider_;
};

}  // namespace platform::hub
