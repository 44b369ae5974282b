#pragma once

#include <vector>

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/math/Color.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/Projector.h"
#include "engine/tween/Tween.h"
#include "truck/LightsController.h"

namespace Jov {

// A trailer's own lamps: the brake lamps follow the brake pedal, the turn signals follow the hazard button and
// the signal states the truck's lights announce, and each lit signal side pulses its lamps and light patch.
class TrailerLights : public engine::Component {
public:
    using SignalLightStatus = LightsController::SignalLightStatus;
    using ReverseLightStatus = LightsController::ReverseLightStatus;

    // One pulse cycle of a signal side, each way.
    static constexpr float kPulseSeconds = 0.3f;
    static constexpr float kEmissionBoost = 2.5f;
    static constexpr float kProjectorPeakAlpha = 0.3f;
    static constexpr const char* kEmissionColor = "_EmissionColor";

    engine::Ref<engine::GameObject> brakeLights;
    engine::Ref<engine::GameObject> reverseLights;
    engine::Ref<engine::GameObject> leftSignalLight;
    engine::Ref<engine::GameObject> rightSignalLight;
    std::vector<engine::Ref<engine::MeshRenderer>> leftSignalMeshRenderers;
    std::vector<engine::Ref<engine::MeshRenderer>> rightSignalMeshRenderers;
    engine::Ref<engine::Projector> leftSignalProjector;
    engine::Ref<engine::Projector> rightSignalProjector;
    // The lamps whose material alpha pulses.
    engine::Ref<engine::MeshRenderer> leftSignal;
    engine::Ref<engine::MeshRenderer> rightSignal;
    engine::Color signalsOriginalColor;
    bool isLeftSignalActive = false;
    bool isRightSignalActive = false;

    void OnEnabled() override { AddEvents(); }
    void OnStarted() override;
    void OnDisabled() override { RemoveEvents(); }

    // No caller drives these two; a template may.
    void Reverse();
    void ChangeDirection(int direction);

    // The running pulse of a side: one tween per lamp renderer, then the lamp material's fade and the light
    // patch's, each there when its lamp is.
    using SignalTweens = std::vector<engine::Tween>;
    const SignalTweens& leftSignalTweens() const { return left_; }
    const SignalTweens& rightSignalTweens() const { return right_; }

    ENGINE_COPYABLE(engine::Component, brakeLights, reverseLights, leftSignalLight, rightSignalLight,
                    leftSignalMeshRenderers, rightSignalMeshRenderers, leftSignalProjector, rightSignalProjector,
                    leftSignal, rightSignal);

private:
    // What one side's pulse works on, as the fields name it, for the length of one call.
    struct Side {
        const std::vector<engine::Ref<engine::MeshRenderer>>& renderers;
        engine::Projector* projector;
        engine::MeshRenderer* pulsingLamp;
        bool& active;
        SignalTweens& tweens;
    };
    Side Left();
    Side Right();

    void AddEvents();
    void RemoveEvents();

    void OnBrakeDown();
    void OnBrakeUp();
    void OnTrailerReverseOnOffLight(ReverseLightStatus status);
    void OnChangedSignalLightStatus(SignalLightStatus status);
    void OnSignalHazardOnOff(bool hide);

    void ShowSignalLamps(bool left, bool right);
    void Animate(Side side);
    void StartPulse(Side side);

    SignalTweens left_;
    SignalTweens right_;

    EventHooks _hooks;
};

}  // namespace Jov
