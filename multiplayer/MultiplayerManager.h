#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"

namespace DEV_::Scripts::Managers::BaseManager::Multiplayer {

// The scene's multiplayer manager: a place holder whose creation, start and enable calls do nothing.
class MultiplayerManager : public engine::Component {
public:
    void OnCreated() override {}
    void OnStarted() override {}
    void OnEnabled() override {}

    ENGINE_COPYABLE(engine::Component);
};

}  // namespace DEV_::Scripts::Managers::BaseManager::Multiplayer
