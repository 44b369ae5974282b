#pragma once

#include <memory>
#include <vector>

#include "core/events/EventArgs.h"
#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"
#include "models/profile/WeatherCondition.h"
#include "models/settings/QualityType.h"

namespace engine {
class Camera;
class Light;
class Transform;
class RenderTexture;
struct Color;
}  // namespace engine

namespace Jov {

class HitchHikingPerson;
class SoundController;
class TruckProperties;

// The player's cab: the rear-view mirrors and their quality settings, the wipers with their sound and water,
// the side windows, sun visor and seat, the coloured cab light and neon, the dashboard lamps, a seated
// hitchhiker, rain on the windows and a cab light that follows the sky. It answers the dashboard and gameplay
// events on the bus while enabled. Nothing is saved: every state starts fresh with the truck.
//
// The rain on the windows is decided again on every camera change as on a weather change, so rain seen from
// the cab shows once the camera moves into it. A passenger id with no seated-person template seats nobody.
class InteriorSystem : public engine::Component {
public:
    using QualityType = MAVO3::Server::Domain::Models::QualityType;
    using WeatherCondition = MAVO3::Server::Domain::Models::WeatherCondition;

    // The mirror's far clip and the right mirror's texture size for a quality level.
    struct MirrorSettings {
        float farClip;
        int textureSize;
    };
    static MirrorSettings MirrorSettingsFor(QualityType quality);

    // Cab parts move this far in 1 s.
    static constexpr float kMoveSeconds = 1;
    static constexpr float kSunVisorDown = 0.17f;
    static constexpr float kWindowOpen = 0.25f;
    static constexpr float kMirrorDegrees = 10;
    static constexpr float kSeatStep = 0.08f;
    // The lamp test at engine start.
    static constexpr double kLampTestSeconds = 3;
    // One wiper sweep, out and back each this long.
    static constexpr float kSweepSeconds = 1.5f;
    static constexpr float kWiperVolume = 0.5f;
    // The cab light takes this share of the sun's intensity.
    static constexpr float kSkyLightShare = 0.1f;
    static constexpr int kPassengerPrice = 2000;
    static constexpr const char* kInteriorLayer = "Truck_Interiors";
    static constexpr const char* kNeonTint = "_TintColor";

    engine::Ref<TruckProperties> _truckProperties;
    bool started = false;
    QualityType qualitySettings = QualityType::Normal;
    // The cab light that follows the sky (a template reference) and the sky's sun.
    engine::Ref<engine::Light> interiorLight;
    engine::Ref<engine::Light> skyMainLight;
    // Local x and y of the cab camera's parent when the cab was made.
    engine::Vector2 seatPos;
    bool _interiorLightLoading = false;
    bool _skyMainLightLoading = false;
    engine::Ref<SoundController> sc;
    bool isLooping = false;
    bool wiperParentDone = false;
    // The resting copies of the wiper masks.
    std::vector<engine::Ref<engine::GameObject>> goList;
    engine::RoutineHandle co;
    bool sunvisor = false;
    bool rWindow = false;
    bool lWindow = false;
    // The seated passenger; the truck's contact hub reads it to know whether the cab is full.
    engine::Ref<HitchHikingPerson> tmpHitchPerson;

    InteriorSystem();
    ~InteriorSystem() override;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override { _hooks.RemoveAll(); }
    void OnStarted() override;
    void OnFrame() override;

    // Re-reads the quality level and sets the mirrors for it.
    void ApplyQualitySettings();
    void WiperStartStop();
    void WiperWaterStartStop(bool on);
    void SunVisor();
    void RightWindow();
    void LeftWindow();
    void LeftMirrorRotate(engine::Vector2 v);
    void RightMirrorRotate(engine::Vector2 v);
    void SeatPosition(engine::Vector2 v);
    void RGBLight(engine::Color c);
    void StartEngine();
    void HandBrakeDown();
    void HandBrakeUp();
    void ChangedCamera();
    void HitchhikingEnter(int personId);
    void HitchhikingExit(int personId);
    void WeatherChanged(WeatherCondition weather);
    void GarageSpawnCompleted();
    // Not called by the game: the wipers' first children on in wet weather, off otherwise.
    void SetActivePassiveWiperMasks();
    // The rain on the windows by the cab's one rule: wet weather, the cab camera, quality above Low. The game
    // environment asks again when its rain begins.
    void DecideRainWindows();

    ENGINE_COPYABLE_DECLARED;

private:
    engine::Routine Wipe();
    engine::Routine LampTest();
    void Sweep();
    void StopWipers();
    void MakeRestingCopies();
    // The cab camera's parent: the seat that moves.
    engine::Transform* SeatTransform() const;
    void TakeSkyLight();
    void SetLamps(bool on);
    void RotateMirror(engine::Camera* mirror, engine::Vector2 v);

    EventHooks _hooks;
    // The right mirror's texture when the template gives it none.
    std::unique_ptr<engine::RenderTexture> _ownMirrorTexture;
    // The running sweep of each wiper, rewound smoothly when the wipers stop.
    std::vector<engine::Tween> _sweeps;
    // The weather last announced.
    WeatherCondition _weather = WeatherCondition::None;
};

}  // namespace Jov
