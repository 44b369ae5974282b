#pragma once

#include <vector>

#include "core/events/EventHooks.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/Text.h"
#include "models/world/CityType.h"
#include "ui/framework/ControlHooks.h"
#include "ui/framework/JovPanel.h"

namespace Jov {

// The ferry screen's port picker and loading bar. Boarding shows the picker with the port the truck is in;
// a chosen port hides it and shows the loading bar, which waits 4 s once its fade is done, fills over 8 s of
// game time and is emptied again when full, ready for the next crossing. The back button asks to close the
// screen.
class RoroPanel : public JovPanel {
public:
    using CityType = MAVO3::Server::Domain::Models::CityType;

    static constexpr float kLoadingFadeSeconds = 0.05f;
    static constexpr float kFillDelaySeconds = 4;
    static constexpr float kFillSeconds = 8;

    engine::Ref<engine::PanelGroup> selectPortPanel;
    engine::Ref<engine::PanelGroup> loadingPanel;
    engine::Ref<engine::Image> progressBar;
    std::vector<engine::Ref<engine::Text>> currentCityTexts;
    engine::Ref<engine::Button> backButton;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void RoroShipEnterInside(CityType port);
    void RoroShipStartRoute(CityType port);
    void BackButton();

    ENGINE_COPYABLE(JovPanel, selectPortPanel, loadingPanel, progressBar, currentCityTexts, backButton);

private:
    EventHooks _hooks;
    ControlHooks _controls;
};

}  // namespace Jov
