#pragma once

#include <vector>

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace engine {
class Light;
class Material;
class Text;
class Texture;
}  // namespace engine

namespace Jov {

struct TruckPool;

// On a truck's exterior model: its cab parts, which the spawn worker copies into the truck's holder. It shows
// the detailed cab only from the inside camera, writes the cab's speed text, and hangs the passenger door's
// detailed and simple halves on the truck's door pivot once the truck is in place.
class TruckMidPolyProperties : public engine::Component {
public:
    engine::Ref<engine::Material> bodyMaterial;
    engine::Ref<engine::GameObject> bodyKit;
    engine::Ref<engine::GameObject> highIntSteeringWheel;
    engine::Ref<engine::GameObject> lowIntSteeringWheel;
    engine::Ref<engine::GameObject> lowInterior;
    engine::Ref<engine::GameObject> highInterior;
    engine::Ref<engine::GameObject> speedArrow;
    engine::Ref<engine::GameObject> rpmArrow;
    engine::Ref<engine::GameObject> MainBody;
    engine::Ref<engine::GameObject> LWindow;
    engine::Ref<engine::GameObject> RWindow;
    engine::Ref<engine::GameObject> SunWisor;
    engine::Ref<engine::GameObject> frontRainWindow;
    engine::Ref<engine::GameObject> leftRainWindow;
    engine::Ref<engine::GameObject> rightRainWindow;
    engine::Ref<engine::Transform> steeringWheel;
    engine::Ref<engine::Light> insideRGBLight;
    engine::Ref<engine::GameObject> brakeIndicator;
    engine::Ref<engine::GameObject> dippedBeamIndicator;
    engine::Ref<engine::GameObject> engineWarningIndicator;
    engine::Ref<engine::GameObject> fuelIndicator;
    engine::Ref<engine::GameObject> hazardIndicator;
    engine::Ref<engine::GameObject> highBeamIndicator;
    engine::Ref<engine::GameObject> wiperIndicator;
    engine::Ref<engine::GameObject> leftSignalIndicator;
    engine::Ref<engine::GameObject> rightSignalIndicator;
    engine::Ref<engine::Transform> neon;
    engine::Ref<engine::GameObject> tempCarLOD;
    bool started = false;
    engine::Ref<engine::Transform> cameraPosition;
    engine::Ref<engine::Texture> dirtTexture;
    engine::Ref<engine::GameObject> bugWindow;
    std::vector<engine::Ref<engine::Transform>> wipers;
    std::vector<engine::Ref<engine::Transform>> wipersAnimatedPoint;
    std::vector<engine::Ref<engine::GameObject>> wiperWater;
    float blurValue = 0;
    float waterValue = 0;
    engine::Ref<engine::Text> interiorSpeedText;
    // The detailed and the simple passenger-door pivots, and the doors on them.
    engine::Ref<engine::Transform> rightDoorHPParent;
    engine::Ref<engine::Transform> rightDoorLPParent;
    engine::Ref<engine::GameObject> rightDoorHp;
    engine::Ref<engine::GameObject> rightDoorLp;

    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

    ENGINE_COPYABLE_DECLARED;

private:
    void OnGameTruckSpawned(TruckPool& truck);
    void OnChangedCamera();
    // Wipers are a driving matter: the menu's showroom trucks go without them.
    void ShowWipers();

    EventHooks _hooks;
};

}  // namespace Jov
