#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}

namespace Jov {

enum class ConnectionStatus : int;

// The error screens. For now: the connection-failed screen, shown while the network is unreachable; when the
// network returns it hides and tells the splash gate.
class UIManagerErrorInfo final : public engine::Component {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    engine::Ref<engine::GameObject> connectionFailedPanel;

private:
    void OnConnectionStatusChanged(ConnectionStatus status);
};

}  // namespace Jov
