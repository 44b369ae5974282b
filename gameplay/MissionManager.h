#pragma once

#include <vector>

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Layers.h"
#include "engine/physics/RaycastHit.h"
#include "gameplay/CityMissionReference.h"
#include "gameplay/SpecialMissionReference.h"
#include "gameplay/VillageMissionReference.h"
#include "models/Nullable.h"
#include "models/profile/MissionType.h"
#include "ui/menu/TravelDeliveryParkmode.h"
#include "world/CityReference.h"

namespace engine {
class GameObject;
}

namespace MAVO3::Server::Domain::Models {
struct MissionData;
}  // namespace MAVO3::Server::Domain::Models

namespace Jov {

// The world's mission reference points and the kind of drive under way. The reference lists are scene values
// and never change at run time; the city and village map parts are the same as the world-streaming manager's.
// A free drive is the only mission kind ever started: once selected the type stays FreeDrive for the run.
// `Instance` reads as none once the manager is gone.
class MissionManager : public engine::Component {
public:
    using Parkmode = Nested::TravelDeliveryPanel::Parkmode;

    static inline engine::Ref<MissionManager> Instance;

    void OnCreated() override { Instance = this; }
    void OnEnabled() override;
    void OnDisabled() override;

    void Init() { _isInitialized = true; }
    bool IsInitialized() const { return _isInitialized; }

    // The delivery panel's parking choice, kept for the delivery; the panel also calls it directly.
    void OnParkModeChanged(Parkmode mode);
    Parkmode GetDeliveryParkMode() const { return tmpparkmode; }
    // Developer tools. The point check puts a marker on every city and village mission point at a quarter of
    // its world position (the map scale of the navigation manager) and switches off each marker that stands
    // over the navigation mesh: the markers left on, under the root "Point Check - Remove", are the points off
    // it. A place without a map part is skipped. Returns the root.
    engine::GameObject* PointCheckForNavMesh();
    // Every village's medium drop points become its drop points.
    void Test();

    void OnJoinedRoom() {}
    void OnLeftRoom() { missionType = MAVO3::Server::Domain::Models::MissionType::None; }

    // Scratch result of the navigation-mesh point check.
    engine::RaycastHit rayHit;
    // A scene value nothing reads.
    engine::LayerMask layerMaskForPoint;
    std::vector<CityMissionReference> cityMissionReferenceList;
    std::vector<VillageMissionReference> villageMissionReferenceList;
    std::vector<SpecialMissionReference> specialMissionReferenceList;
    std::vector<CityReference> cityReferenceList;
    std::vector<VillageReference> villageReferenceList;

    // FreeDrive from the first free drive selected on; None before it.
    MAVO3::Server::Domain::Models::MissionType missionType = MAVO3::Server::Domain::Models::MissionType::None;
    // The mission data of the last free drive selected.
    MAVO3::Server::Domain::Models::Shared<MAVO3::Server::Domain::Models::MissionData> selectedMissionData;
    Parkmode tmpparkmode = Parkmode::skipParking;

private:
    void OnSelectFreeDrive(MAVO3::Server::Domain::Models::MissionData& mission);
    void OnStartFreeDrive();
    void OnStartQuickMission();
    void OnTrailerBraked();

    bool _isInitialized = false;

    EventHooks _hooks;
};

}  // namespace Jov
