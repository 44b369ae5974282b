#pragma once

#include "core/events/EventHooks.h"
#include "engine/Ref.h"
#include "models/Nullable.h"
#include "ui/framework/JovPanel.h"

namespace engine {
class PanelGroup;
class Text;
}  // namespace engine

namespace MAVO3::Server::Domain::Models {
struct ProfileGame;
}

namespace Jov {

// The small companion of the dashboard: it keeps the game profile the driving screen was last shown with. Its
// status readouts are laid out in the scene.
class DashboardMiniPanel : public JovPanel {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    void ShowGamePlayPanel();

    engine::Ref<engine::Text> hungerRateText, sleepRateText, toiletRateText;
    engine::Ref<engine::PanelGroup> statusGroup;
    MAVO3::Server::Domain::Models::Shared<MAVO3::Server::Domain::Models::ProfileGame> profileGame;
    float hungerRateVar = 100;
    float sleepRateVar = 100;
    float toiletRateVar = 100;

private:
    EventHooks _hooks;
};

}  // namespace Jov
