#pragma once

#include <string>
#include <vector>

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "engine/Transform.h"
#include "engine/resources/LoadHandle.h"
#include "engine/resources/SceneInstance.h"
#include "presentation/TruckLogoPool.h"

namespace Jov {

struct TruckPool;
enum class JovSceneType : int;

// The menu scene's environment: the truck that stands in the showroom or the garage (others read its root to
// let it settle), and the maker's logo beside the showroom truck. Creating it marks in the preferences that
// the player has reached the menu ("IsFirstLogin" = 1); destroying it takes the fuel point's block away.
//
// Logos: each maker's logo is placed once per menu scene and reused. Requests may overlap while a logo asset
// streams in; only the latest request shows its logo, and a logo that arrives for a maker already placed
// meanwhile is let go, so no maker ever has two. A maker without a logo asset shows none.
class EnvironmentManagerMenu : public engine::Component {
public:
    static inline engine::Ref<EnvironmentManagerMenu> Instance;
    static constexpr const char* kFirstLoginKey = "IsFirstLogin";

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override { _hooks.RemoveAll(); }
    void OnDestroyed() override;

    // Hides every logo, then shows the logo of the maker of the catalogue truck `itemId`, placing it first
    // when it is new; an id no catalogue truck has shows none.
    engine::Task<> ShowShowroomTruck(std::string itemId);

    // The menu truck's root; none until the first menu truck stands.
    engine::Ref<engine::Transform> truckTransform;
    // Where maker logos are placed.
    engine::Ref<engine::Transform> logoParent;
    std::vector<TruckLogoPool> truckLogoPoolList;
    // The logo shown; an empty record before the first.
    TruckLogoPool currentTruckLogoPool;
    engine::Ref<engine::GameObject> fuelPointBlock;

    ENGINE_COPYABLE(engine::Component, truckTransform, logoParent, fuelPointBlock);

private:
    static engine::Task<> ShowLogo(engine::Ref<EnvironmentManagerMenu> self, std::string itemId);
    TruckLogoPool* RecordOf(MAVO3::Server::Domain::Models::TruckCompanyType maker);
    void MakeCurrent(const TruckLogoPool& record);
    void OnTruckSpawned(TruckPool& truck);
    void OnShowShowroomTruck(const std::string& itemId);
    void OnSceneLoadStarted(JovSceneType type, engine::LoadHandle<engine::SceneInstance> handle);

    EventHooks _hooks;
    // The number of the latest logo request.
    int _latestRequest = 0;
};

}  // namespace Jov
