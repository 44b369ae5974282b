#pragma once

#include "core/events/EventHooks.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "models/Nullable.h"
#include "ui/framework/ControlHooks.h"
#include "ui/framework/JovPanel.h"

namespace engine {
class Button;
}  // namespace engine

namespace MAVO3::Server::Domain::Models {
struct ProfileGame;
}  // namespace MAVO3::Server::Domain::Models

namespace Jov {

// The buttons shown while the driver walks: jump, pause and back into the truck. The gameplay UI manager shows
// and hides its group; the panel only turns presses into bus events.
class CharacterMovePanel : public JovPanel {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    engine::Ref<engine::Button> jumpButton;
    engine::Ref<engine::Button> pauseButton;
    engine::Ref<engine::Button> enterTruckButton;
    // The cached game profile, taken each time the walking controls are shown.
    MAVO3::Server::Domain::Models::Shared<MAVO3::Server::Domain::Models::ProfileGame> profileGame;

    ENGINE_COPYABLE_DECLARED;

private:
    void OnShowCharacterPanel();
    void OnToiletEvent() {}
    void Jump();
    void PauseGame();
    void EnterTruck();
    EventHooks _hooks;
    ControlHooks _controls;
};

}  // namespace Jov
