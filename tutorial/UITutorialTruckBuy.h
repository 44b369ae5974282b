#pragma once

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class PanelGroup;
}

namespace Jov {

// The part manager of the truck-purchase stretch: the showroom opened, the tutorial truck picked and bought,
// then the hand-over to the daily-login step. A scene-load start leaves its steps as they are.
class UITutorialTruckBuy : public engine::Component {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    engine::Ref<engine::PanelGroup> tutorialOpenShowroomPanel;
    engine::Ref<engine::PanelGroup> tutorialSelectTruckEuropePanel;
    engine::Ref<engine::PanelGroup> tutorialSelectTruckAmericaPanel;
    engine::Ref<engine::PanelGroup> tutorialBuyTruckPanel;
    engine::Ref<engine::PanelGroup> tutorialBuyTruckConfirmPanel;
    engine::Ref<engine::PanelGroup> tutorialBuyTruckClosePanel;

private:
    void OnShowBuyTruck();

    EventHooks _hooks;
};

}  // namespace Jov
