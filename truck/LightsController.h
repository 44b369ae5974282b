#pragma once

#include <vector>

#include "core/events/EventArgs.h"
#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/tween/Tween.h"
#include "models/settings/QualityType.h"

namespace engine {
class Material;
}

namespace Jov {

class LensFlareSpawner;
class TruckProperties;

namespace Nested::LightsController {
// The headlight states, as the light button cycles them.
enum class FrontLightStatus : int { offLight = 0, shortLight = 1, longLight = 2 };
enum class BrakeLightStatus : int { off = 0, backLightOn = 1, brakeLightOn = 2 };
enum class ReverseLightStatus : int { offLight = 0, reverseLight = 1 };
// The indicator states the truck's lights announce; `on` is the hazard lights.
enum class SignalLightStatus : int { off = 0, on = 1, left = 2, right = 3 };
}  // namespace Nested::LightsController

// The player's truck's headlights (off, dipped, main beam), rear, brake and reverse lamps, turn signals and
// hazard lights, and the matching dashboard lamps. It answers the dashboard's buttons, the brake pedal and the
// vehicle's brake and gear hooks on the bus; another player's truck (OtherPlayer) hears none of them and
// tells the dashboard nothing. It keeps only the current states: nothing is saved.
//
// Lamp groups with the cab camera: a lamp switched on from the cab shows its flares once the camera is
// outside again, since each camera change shows the front and signal groups for the current states.
class LightsController : public engine::Component {
public:
    using FrontLightStatus = Nested::LightsController::FrontLightStatus;
    using BrakeLightStatus = Nested::LightsController::BrakeLightStatus;
    using ReverseLightStatus = Nested::LightsController::ReverseLightStatus;
    using SignalLightStatus = Nested::LightsController::SignalLightStatus;

    // Beam light settings when the truck starts.
    static constexpr float kDippedIntensity = 3.2f;
    static constexpr float kMainBeamIntensity = 3.4f;
    static constexpr float kBeamRange = 80;
    // The rear-lamp material's intensity with the tail lights on and with the brake on.
    static constexpr const char* kIntensity = "_Intensity";
    static constexpr float kTailIntensity = 0.5f;
    static constexpr float kBrakeIntensity = 1;
    // One pulse of a signal, each way; the dashboard lamps blink at the same pace.
    static constexpr float kPulseSeconds = 0.3f;
    static constexpr const char* kProjectorColor = "_Color";
    // The flash: the headlight cycle three times, these far apart.
    static constexpr double kFlashFirstGap = 0.01;
    static constexpr double kFlashSecondGap = 0.4;

    // Flare brightness factors of the dipped beam, the main beam and the reverse lights (template values).
    float shortLightVal = 0;
    float longLightVal = 0;
    float reverseLightVal = 0;
    engine::Ref<LensFlareSpawner> brakeLights;
    engine::Ref<LensFlareSpawner> frontLights;
    engine::Ref<LensFlareSpawner> reverseLights;
    engine::Ref<LensFlareSpawner> signalLights;
    engine::Ref<LensFlareSpawner> nightWhiteLights;
    engine::Ref<LensFlareSpawner> nightOrangeLights;
    // Projected dipped and main beam patches.
    engine::Ref<engine::GameObject> lowFrontLensProjector;
    engine::Ref<engine::GameObject> highFrontLensProjector;
    // The dipped and main beam light objects; the first child of each holds the light.
    engine::Ref<engine::GameObject> lowFrontLensLightHigh;
    engine::Ref<engine::GameObject> highFrontLensLightHigh;
    // The headlight state last applied (the brake release reads it).
    FrontLightStatus tempLightStatus = FrontLightStatus::offLight;
    std::vector<engine::Ref<engine::GameObject>> leftSignalProjectors;
    std::vector<engine::Ref<engine::GameObject>> rightSignalProjectors;
    // The signal state shown, kept with on and off exchanged: `on` is all dark, `off` the hazard lights.
    SignalLightStatus tempSignalStatus = SignalLightStatus::on;
    // The peak of a signal pulse.
    float signalPower = 0.1f;
    // A tween moves their local x; the signal flares and patches read it.
    engine::Ref<engine::Transform> signalTempLeft;
    engine::Ref<engine::Transform> signalTempRight;
    engine::Ref<engine::GameObject> brakeProjector;
    // Reverse patches used at night.
    std::vector<engine::Ref<engine::GameObject>> reverseNightLensProjectors;
    BrakeLightStatus tempBrakeLightStatus = BrakeLightStatus::off;
    ReverseLightStatus tempReverseLightStatus = ReverseLightStatus::offLight;
    bool isNight = false;
    engine::Ref<TruckProperties> truckProperties;
    // The truck's corners its flares dim by.
    engine::Ref<engine::Transform> frontLensPivotLeft;
    engine::Ref<engine::Transform> frontLensPivotRight;
    engine::Ref<engine::Transform> backLensPivotLeft;
    engine::Ref<engine::Transform> backLensPivotRight;
    MAVO3::Server::Domain::Models::QualityType _qualitySettings = MAVO3::Server::Domain::Models::QualityType::Normal;
    bool OtherPlayer = false;
    // The rear lamps' material; its intensity follows the rear state.
    engine::Ref<engine::Material> brakeMat;
    engine::Ref<engine::GameObject> brakeObject;
    FrontLightStatus status = FrontLightStatus::offLight;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override { _hooks.RemoveAll(); }
    void OnStarted() override;
    void OnFrame() override;

    void SetOtherPlayer(bool otherPlayer) { OtherPlayer = otherPlayer; }

    // The light button: off, dipped, main beam, off.
    void ChangeFrontLightStatus();
    // The headlight cycle three times, ending where it began.
    void Blink();
    void ChangeBrakeLightStatus(BrakeLightStatus requested);
    void ChangeReverseLightStatus(ReverseLightStatus requested);
    // The hazard button sends `off`, the signal buttons `left` and `right`.
    void ChangeSignalLightStatus(SignalLightStatus request);
    // The signal state as shown: `off` dark, `on` hazard, `left`, `right`.
    SignalLightStatus ShownSignalLightStatus() const;

    ENGINE_COPYABLE_DECLARED;

private:
    engine::Routine Flash();
    void BrakeUp();
    void ChangedCamera();
    void ShowUnlessInside(LensFlareSpawner* group) const;
    void ShowSignal(SignalLightStatus shown);
    void StartPulse(engine::Tween& pulse, const engine::Ref<engine::Transform>& carrier);
    void StartIndicatorFade(engine::Tween& fade, engine::GameObject* indicator);
    static void StopAndRewind(engine::Tween& tween);
    void PulsePatches(const std::vector<engine::Ref<engine::GameObject>>& patches, float x) const;

    EventHooks _hooks;
    engine::Tween _pulseLeft;
    engine::Tween _pulseRight;
    engine::Tween _fadeLeft;
    engine::Tween _fadeRight;
};

}  // namespace Jov
