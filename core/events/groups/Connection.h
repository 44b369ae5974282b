#pragma once

#include "core/events/EventGroup.h"

// Connection: internet reachability.
// 2 events in order, each with its argument types.
#define JOV_EVENTS_CONNECTION(EVENT) \
    EVENT(OnConnectionStatusChanged, Args::ConnectionStatus) \
    EVENT(OnFakeConnectionCheckCompleted, Args::ConnectionStatus)

namespace Jov::Events::Connection {
JOV_EVENTS_CONNECTION(JOV_DECLARE_EVENT)
}  // namespace Jov::Events::Connection
