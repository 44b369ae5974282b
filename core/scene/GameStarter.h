#pragma once

#include <functional>
#include <vector>

#include "core/managers/DontDestroyer.h"
#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace Jov {

// A persistent holder of the start-up scene. The first one is kept across scene loads; a copy from a reload of
// the start-up scene removes its own object, so reloads do not pile up persistent copies.
class GameStarter : public engine::Component {
public:
    using EventList = std::vector<std::function<void()>>;

    static inline engine::Ref<GameStarter> _Instance;
    static inline EventList startMenu;
    static inline EventList skiptutorial;
    static inline EventList selectTruck;
    static inline EventList selectCharacter;
    static inline EventList KinematicTruck;
    static inline EventList selectCameraManager;
    static inline EventList selectGameManager;
    static inline EventList selectMissionManager;
    static inline EventList selectCarManager;

    void OnCreated() override { KeepFirstAcrossLoads(_Instance, this); }

    engine::Ref<engine::GameObject> selectedObj;

    ENGINE_COPYABLE(engine::Component, selectedObj);
};

}  // namespace Jov
