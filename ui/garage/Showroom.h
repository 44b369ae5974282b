#pragma once

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace Jov {

class TruckPool;

// The showroom stage: the root of the "Showroom" template the root game manager places under the menu scene
// while the showroom is open. As it first becomes active it switches the main sky off, shows its reflective
// floor on every quality level but Low, and has the camera manager lift the loading cover 2 s later; the
// truck placed on the stage is let go so it settles on its wheels.
//
// The cover's lift runs on the camera manager, which outlives the stage: a stage destroyed within those 2 s
// cannot leave the cover up.
class Showroom : public engine::Component {
public:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnStarted() override;

    // The stage keeps no state of being entered.
    void ShowRoomEntered(bool) {}

    engine::Ref<engine::GameObject> PlanarFloor;
    // What the menu's cameras follow and look at while the showroom is open.
    engine::Ref<engine::Transform> lookAtTarget;

    static constexpr float kCoverWaitSeconds = 2;
    static constexpr float kCoverFadeSeconds = 0.5f;

    ENGINE_COPYABLE_DECLARED;

private:
    void CloseShowroomLoading();
    void OnShowroomTruckSpawned(TruckPool& truck);

    EventHooks _hooks;
};

}  // namespace Jov
