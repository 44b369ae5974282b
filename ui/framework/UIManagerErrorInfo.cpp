#include "ui/framework/UIManagerErrorInfo.h"

#include "core/events/groups/Connection.h"
#include "core/splash/ConnectionStatus.h"
#include "engine/GameObject.h"

namespace Jov {

void UIManagerErrorInfo::OnEnabled() {
    Events::Connection::OnConnectionStatusChanged += {this, &UIManagerErrorInfo::OnConnectionStatusChanged};
}

void UIManagerErrorInfo::OnDisabled() {
    Events::Connection::OnConnectionStatusChanged -= {this, &UIManagerErrorInfo::OnConnectionStatusChanged};
}

void UIManagerErrorInfo::OnConnectionStatusChanged(ConnectionStatus status) {
    if (status == ConnectionStatus::NotReachable) {
        if (connectionFailedPanel) connectionFailedPanel->SetActive(true);
        return;
    }
    if (connectionFailedPanel) connectionFailedPanel->SetActive(false);
    Events::Connection::OnFakeConnectionCheckCompleted.Call(ConnectionStatus::Reachable);
}

}  // namespace Jov
