#pragma once

#include <memory>

#include "core/events/EventHooks.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "ui/framework/ControlHooks.h"
#include "ui/framework/JovPanel.h"

namespace engine {
class Transform;
}

namespace Jov {

class JovUIButton;
struct TruckPool;

// The bull-bar category's small picker in the world, one button per bar shape, standing at the preview truck's
// bull-bar mount. Only the bull shape has a list: its button rebuilds the list and shows the cart; the other
// four only show the cart. It remembers the preview truck the spawner last announced.
class BarCanvas3D : public JovPanel {
public:
    // The bull button's lift above the mount and its step towards the viewer, in metres.
    static constexpr float kBullButtonUp = 0.25f;
    static constexpr float kBullButtonForward = 0.2f;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    // Shown, on the chassis of the truck last announced (while it still has its controller), with the bull
    // button at the bull-bar mount; the other four buttons keep their places.
    void SetBarShapesPosition();
    // Hidden, and back where the scene put it, so a truck taken away does not take the picker with it.
    void HideBarShapes();

    engine::Ref<JovUIButton> barBullButton, barHighButton, barLowButton, barMultiButton, barVisorButton;
    std::shared_ptr<TruckPool> currentTruckPool;

    ENGINE_COPYABLE_DECLARED;

private:
    void OnTruckSpawned(TruckPool& pool);

    engine::Ref<engine::Transform> _home;
    EventHooks _hooks;
    ControlHooks _controls;
};

}  // namespace Jov
