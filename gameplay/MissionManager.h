#pragma once

#include <vector>

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "gameplay/CityMissionReference.h"
#include "engine/Ref.h"
#include "models/profile/MissionType.h"
#include "ui/menu/TravelDeliveryParkmode.h"

namespace MAVO3::Server::Domain::Models {
struct MissionData;
}  // namespace MAVO3::Server::Domain::Models

namespace Jov {

// The missions of the world. For now it keeps the kind of the selected drive; missions come with the
// gameplay subsystem.
class MissionManager : public engine::Component {
public:
    static inline engine::Ref<MissionManager> Instance;

    void OnCreated() override { Instance = this; }
    void OnEnabled() override;
    void OnDisabled() override;

    void Init() { _isInitialized = true; }
    bool IsInitialized() const { return _isInitialized; }

    // FreeDrive from the first free drive selected on; None before it.
    MAVO3::Server::Domain::Models::MissionType missionType = MAVO3::Server::Domain::Models::MissionType::None;
    // The cities' mission points, placed in the world; the map screens centre on a city's first truck spawn.
    std::vector<CityMissionReference> cityMissionReferenceList;

    // The delivery panel's parking choice, kept for the delivery.
    void OnParkModeChanged(Nested::TravelDeliveryPanel::Parkmode mode);
    Nested::TravelDeliveryPanel::Parkmode tmpparkmode = Nested::TravelDeliveryPanel::Parkmode::skipParking;

private:
    void OnSelectFreeDrive(MAVO3::Server::Domain::Models::MissionData& mission);

    bool _isInitialized = false;

    EventHooks _hooks;
};

}  // namespace Jov
