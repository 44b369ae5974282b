#pragma once

namespace Jov {

// Internet reachability as the connection monitor reports it.
enum class ConnectionStatus : int { Reachable = 0, NotReachable = 1 };

}  // namespace Jov
