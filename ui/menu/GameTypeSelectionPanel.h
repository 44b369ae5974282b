#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "models/world/CityType.h"
#include "ui/framework/ControlHooks.h"

namespace engine {
class Button;
}

namespace Jov {

// The game-type choice the free-drive screen leads to: a free drive, the missions, or back to the main menu.
class GameTypeSelectionPanel : public engine::Component {
public:
    // The first screen created; a later one does not replace a living one.
    static inline engine::Ref<GameTypeSelectionPanel> Instance;

    void OnCreated() override {
        if (!Instance) Instance = this;
    }
    void OnEnabled() override;
    void OnDisabled() override;

    // Chooses and starts a free drive.
    void FreeDrive();
    // The fast-travel trip from the menu: a free drive from `city`, saved as the game profile's kind, and the
    // trip's request.
    void FastTravelFreeDrive(MAVO3::Server::Domain::Models::CityType city);

    engine::Ref<engine::Button> FreeDriveBtn, MissionsPanelBtn, OnlinePanelBtn, backButton;

    ENGINE_COPYABLE_DECLARED;

private:
    void OnMissionsPanel();
    void OnBack();
    ControlHooks _controls;
};

}  // namespace Jov
