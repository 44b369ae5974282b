#pragma once

#include <memory>

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/rendering/Camera.h"
#include "engine/resources/RenderTexture.h"

namespace Jov {

namespace Nested::TrafficLight {
enum class TrafficLightColor : int { Red = 0, Green = 1, Yellow = 2 };
}  // namespace Nested::TrafficLight

// A street light of the traffic law (not the traffic kit's intersection light). In the game scene a truck
// reported at its red phase's trigger is photographed: the photo and the violation go out on the bus and the
// truck is held until the ticket is closed. A light of a level crossing (`trainLight`) shows the colour the
// crossings share on the bus instead.
//
// It owns its last photo: a new violation releases the one before, so repeated violations never pile up
// textures; the ticket shows only the latest.
class TrafficLight : public engine::Component {
public:
    using TrafficLightColor = Nested::TrafficLight::TrafficLightColor;

    static constexpr int kPhotoWidth = 1070;
    static constexpr int kPhotoHeight = 850;
    static constexpr int kPhotoDepth = 24;

    bool trainLight = false;
    engine::Ref<engine::GameObject> redLight;
    engine::Ref<engine::GameObject> yellowLight;
    engine::Ref<engine::GameObject> greenLight;
    // The lamp model; code never switches it.
    engine::Ref<engine::GameObject> Lights;
    // Switched on for their phase; the red one is also the red-light trigger.
    engine::Ref<engine::Transform> redTransform;
    engine::Ref<engine::Transform> yellowTransform;
    engine::Ref<engine::Transform> greenTransform;
    engine::Ref<engine::Camera> renderCamera;
    TrafficLightColor trafficLightColor = TrafficLightColor::Red;

    void OnEnabled() override;
    void OnDisabled() override;

    // The red-light check: only in the game scene, and only for this light's own red trigger.
    void RedLightViolationTr(engine::Transform* tr);
    void TrainLightSystem(TrafficLightColor color);
    void HideAllLights();

    // The last photo, or none.
    engine::RenderTexture* renderTextureTmp() const { return _photo.get(); }

    static const char* ColorName(TrafficLightColor color);

    // A copy (the knocked-over light) carries the lamp model only; its photo and hooks are its own.
    ENGINE_COPYABLE(engine::Component, Lights);

private:
    EventHooks _hooks;
    std::unique_ptr<engine::RenderTexture> _photo;
};

}  // namespace Jov
