#pragma once

#include <vector>

#include "core/events/EventHooks.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "models/world/CityType.h"
#include "models/world/RegionType.h"
#include "ui/framework/ControlHooks.h"
#include "ui/framework/JovPanel.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace Jov {

class FastTravelSelectTruckButton;
class JovUIButton;

// Which of the player's own trucks makes a fast-travel trip: only those allowed in the destination's region
// are listed, and the trip is confirmed once one is picked. A region without such a truck lists none and keeps
// the trip closed; the caller offers the showroom instead.
class FastTravelSelectTruckPanel : public JovPanel {
public:
    using CityType = MAVO3::Server::Domain::Models::CityType;
    using RegionType = MAVO3::Server::Domain::Models::RegionType;

    static constexpr float kCloseFadeSeconds = 0.2f;

    void OnEnabled() override;
    void OnDisabled() override;

    // Unmarks every item.
    void CloseButtons();

    engine::Ref<JovUIButton> closeButton, confirmButton;
    engine::Ref<engine::Image> confirmButtonFilter;
    engine::Ref<FastTravelSelectTruckButton> fastTravelSelectTruckButton;
    engine::Ref<engine::Transform> fastTravelSelectTruckButtonContentParent;
    std::vector<engine::Ref<FastTravelSelectTruckButton>> fastTravelSelectTruckButtonList;

    ENGINE_COPYABLE_DECLARED;

private:
    void OnShowFastTravelSelectTruckPanel(RegionType region, CityType city);
    void OnSelectFastTravelTruck(const std::string& truckInstanceId);
    void OnClose();
    void Trip();
    void CloseConfirm();

    // The destination the confirm button travels to.
    CityType _tripCity = CityType::None;
    EventHooks _hooks;
    ControlHooks _controls;
};

}  // namespace Jov
