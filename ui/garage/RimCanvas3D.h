#pragma once

#include <memory>

#include "core/events/EventHooks.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/math/Vector3.h"
#include "ui/framework/ControlHooks.h"
#include "ui/framework/JovPanel.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace Jov {

class JovUIButton;
struct TruckPool;

// The rim category's small picker in the world, beside a wheel of the preview truck: it names the four parts of
// a rim (line, cover, hub and nuts) and highlights the one tapped. Opening the list puts it at the front-right
// wheel, where it turns and moves with the wheel, and highlights the line; the rear variant stands at the
// rear-right wheel. It remembers the preview truck the spawner last announced (the spawner's current truck once
// that one is gone), and does nothing before there is one. It goes back where the scene put it when the hub
// returns to its base view, so a truck taken away never takes the picker with it.
class RimCanvas3D : public JovPanel {
public:
    // The rim parts in the picker's order.
    enum class Part { Line, Cover, Hub, Nuts };
    // The picker's step from the wheel towards the viewer and forward, in the chassis' frame.
    static constexpr float kSideStep = 0.5f;
    static constexpr float kBackStep = -0.5f;
    // The part outlines stand this many picker widths to the left of the wheel.
    static constexpr float kShapeStep = -1.5f;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    // The picker at the front-right (or rear-right) wheel, its buttons raising that side's part events, the
    // line highlighted.
    void FrontSelect();
    void BackSelect();
    // Only the part's name, active look and outline shown; the passive looks stay as they are.
    void SelectPart(Part part);
    // Back where the scene put it.
    void GoHome();

    engine::Ref<engine::Image> lineNameImage, linePassiveImage, lineActiveImage, lineShapeImage;
    engine::Ref<JovUIButton> lineButton;
    engine::Ref<engine::Image> coverNameImage, coverPassiveImage, coverActiveImage, coverShapeImage;
    engine::Ref<JovUIButton> coverButton;
    engine::Ref<engine::Image> hubNameImage, hubPassiveImage, hubActiveImage, hubShapeImage;
    engine::Ref<JovUIButton> hubButton;
    engine::Ref<engine::Image> nutsNameImage, nutsPassiveImage, nutsActiveImage, nutsShapeImage;
    engine::Ref<JovUIButton> nutsButton;
    std::shared_ptr<TruckPool> currentTruckPool;

    ENGINE_COPYABLE_DECLARED;

private:
    void OnTruckSpawned(TruckPool& pool);
    void StandAt(bool front);

    engine::Ref<engine::Transform> _home;
    engine::Vector3 _homePosition;
    EventHooks _hooks;
    ControlHooks _controls;
};

}  // namespace Jov
