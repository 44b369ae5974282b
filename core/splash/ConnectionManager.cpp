/*
 * Reduces the engine's reachability to two values and polls it every frame, raising the event at
 * start and then only on a change.
 */
#include "core/splash/ConnectionManager.h"

#include "core/events/groups/Connection.h"
#include "engine/App.h"

namespace Jov {

ConnectionStatus ConnectionManager::CurrentStatus() {
    return engine::App::InternetReachability() == engine::App::NetworkReachability::NotReachable
               ? ConnectionStatus::NotReachable
               : ConnectionStatus::Reachable;
}

void ConnectionManager::OnStarted() {
    // Stored before the event so that OnFrame compares with the status already reported.
    _connectionStatus = CurrentStatus();
    Events::Connection::OnConnectionStatusChanged.Call(_connectionStatus);
}

void ConnectionManager::OnFrame() {
    const ConnectionStatus status = CurrentStatus();
    if (status == _connectionStatus) return;
    _connectionStatus = status;
    Events::Connection::OnConnectionStatusChanged.Call(status);
}

}  // namespace Jov
