#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/math/Curve.h"
#include "truck/RightCarDoorProperties.h"

namespace engine {
class Camera;
class Light;
class Material;
class Projector;
class Template;
class Texture;
}  // namespace engine

namespace TorvenNet_::Components::Custom {
class CarNameCanvasController;
}

namespace Jov {

// The holder on every truck's root of the truck's own parts that the rest of the game works with: its paint
// materials, mount points, cab parts, dashboard lamps, camera points and offroad rating. Almost every field
// points into the truck's own tree, so all of them are copied through the copy map: a truck made from a
// template refers to its own parts, never to the template's.
class TruckProperties : public engine::Component {
public:
    std::string itemID;
    // Paint and trim; the spawn worker fills them from the truck's renderers.
    engine::Ref<engine::Material> bodyMaterial;
    engine::Ref<engine::Material> hoodMaterial;
    engine::Ref<engine::Material> roofMaterial;
    engine::Ref<engine::Material> rimMaterial;
    engine::Ref<engine::Material> interiorMaterial;
    engine::Ref<engine::GameObject> bodyKit;
    float stockHandling = 0;
    engine::Curve curveHandlingSpeed;
    engine::Ref<engine::GameObject> highIntSteeringWheel;
    engine::Ref<engine::GameObject> lowIntSteeringWheel;
    // The simple and the detailed cab; the detailed one shows only from the cab camera.
    engine::Ref<engine::GameObject> lowInterior;
    engine::Ref<engine::GameObject> highInterior;
    // Rear-view mirror cameras.
    engine::Ref<engine::Camera> leftCamera;
    engine::Ref<engine::Camera> rightCamera;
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
    // The rev needle's angle is the engine speed divided by this.
    float rpmArrowMultiplier = 1;
    // Dashboard lamps.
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
    // A template, not a part of the truck: the copy map leaves it as it is.
    engine::Ref<engine::GameObject> suspensionSoundPefab;
    // The chassis tilt that sounds the suspension knock.
    float SusSoundLimit = 0;
    engine::Ref<engine::Transform> jointTrailer;
    engine::Ref<engine::GameObject> tempCarLOD;
    // Set in a template: the first gas press starts the engine.
    bool started = false;
    engine::Ref<engine::Transform> cameraPosition;
    // The walk-in trigger, off while the player drives.
    engine::Ref<engine::Transform> enterPoint;
    engine::Ref<engine::Transform> insideCameraTransform;
    engine::Ref<engine::Transform> LeftBackCameraTransform;
    engine::Ref<engine::Transform> RightBackCameraTransform;
    // The collision assistant looks this far ahead per m/s of speed.
    float assistantRayDistance = 1;
    engine::Ref<engine::Transform> frontTransform;
    engine::Ref<engine::Transform> driverTransform;
    engine::Ref<engine::Transform> hitchhikingTransform;
    engine::Ref<engine::Transform> carFuelTransform;
    // Accessory and bull-bar mount points.
    engine::Ref<engine::Transform> accWindowPoint;
    engine::Ref<engine::Transform> accConsolePoint;
    engine::Ref<engine::Transform> accLeftWindowPoint;
    engine::Ref<engine::Transform> accWindshieldPoint;
    engine::Ref<engine::Transform> accFanPoint;
    engine::Ref<engine::Transform> accEmojiPoint;
    engine::Ref<engine::Transform> barBullPoint;
    std::vector<engine::Ref<engine::Transform>> wipers;
    std::vector<engine::Ref<engine::Transform>> wipersAnimatedPoint;
    std::vector<engine::Ref<engine::GameObject>> wiperWater;
    engine::Ref<engine::Texture> dirtTexture;
    engine::Ref<engine::Texture> lowMainTexture;
    engine::Ref<engine::GameObject> bugWindow;
    engine::Ref<engine::Transform> fuelPointForMenu;
    engine::Ref<engine::Transform> onMissionPointForMenu;
    // Chase-camera offsets, alone and with a trailer.
    float tpsHeightOffset = 0;
    float tpsDistanceOffset = 0;
    float tpsHeightTrailerOffset = 0;
    float tpsDistanceTrailerOffset = 0;
    // The template of the truck's camera rig: the camera manager copies it once per scene.
    engine::Ref<engine::Template> cameraPrp;
    engine::Ref<engine::GameObject> backReference;
    // The cab light made when the truck starts, and the sky's sun it follows in the game scene.
    engine::Ref<engine::Light> lightInterior;
    engine::Ref<engine::Light> todLight;
    // The rolling-sound object; it registers itself when it starts, so copies leave it to their own.
    engine::Ref<engine::GameObject> truckGoingAudioSource;
    engine::Ref<engine::Material> brakeMat;
    engine::Ref<engine::Material> frontLightMat;
    engine::Ref<engine::Projector> ledProjector;
    engine::Ref<engine::GameObject> shadowProxyMesh;
    engine::Ref<engine::Texture> aoTexture;
    // The passenger door's pivot, door and window.
    engine::Ref<engine::GameObject> rightDoorMainParent;
    engine::Ref<engine::GameObject> rightDoorObject;
    engine::Ref<engine::GameObject> rightWindowObject;
    RightCarDoorProperties rightCarDoorProperties;
    // The effective offroad rating: the divisor of the offroad drag and what the offroad bar shows. The
    // performance values set it from the template's rating plus the upgrades.
    float defaultOffroad = 1;
    // Another player's truck (set by the online spawner).
    bool otherCar = false;
    // The driver's name over the truck in an online room: shown on other players' trucks.
    engine::Ref<TorvenNet_::Components::Custom::CarNameCanvasController> carNameCanvasController;
    // A decorative truck: it builds nothing.
    bool environmentCar = false;
    engine::Ref<engine::GameObject> offroadParticle;

    // Template paths below the built-in resource folder.
    static constexpr const char* kExteriorFolder = "_CAR/Exteriors/";
    static constexpr const char* kOffroadParticle = "Misc/OffroadParticle";
    static constexpr const char* kLightInterior = "LightInterior";
    // The cab light follows the sun, this many times dimmer.
    static constexpr float kCabLightDimming = 2.5f;
    // Hanging accessories swing slowly.
    static constexpr float kAccessoryAngularDrag = 100;

    // Builds the truck's body: the detailed exterior for the player's truck, the low-detail one for another
    // player's, which also loses the parts only the driver's truck needs.
    void OnStarted() override;
    void OnFrame() override;

    ENGINE_COPYABLE_DECLARED;

private:
    void BuildOtherPlayersTruck();
    void BuildPlayersTruck();
    void HangPassengerDoor();
    void HingeAccessoryPoints();
    void SetUpMirrorCameras();
    void MakeCabLight();
};

}  // namespace Jov
