#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace Jov {

class SpawnManager;
class VehicleController;

// A control of the scene that writes straight into the current truck's controller while it is pressed. The
// truck is the spawner's current one when the control starts.
class TruckPressButton : public engine::Component {
public:
    void OnStarted() override;

    // Bound to the control: true on press, false on release.
    virtual void OnPress(bool pressing) = 0;

    engine::Ref<SpawnManager> spawnManager;

protected:
    engine::Ref<VehicleController> rcc;
};

}  // namespace Jov
