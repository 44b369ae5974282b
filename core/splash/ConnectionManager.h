#pragma once

#include "core/splash/ConnectionStatus.h"
#include "engine/Component.h"

namespace Jov {

// Watches internet reachability and reports each change on the bus (and the first status when it starts).
class ConnectionManager final : public engine::Component {
public:
    static ConnectionStatus CurrentStatus();

    void OnStarted() override;
    void OnFrame() override;

private:
    ConnectionStatus _connectionStatus = ConnectionStatus::NotReachable;
};

}  // namespace Jov
