#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Curve.h"
#include "engine/physics/ITriggerHandler.h"
#include "engine/rendering/Light.h"
#include "gameplay/OnceWarning.h"

namespace Jov {

// A nuclear blast: its shock wave grows and its light fades along their curves, and it is gone after
// kLifetime seconds — whatever NukeDuration says, so a longer duration never reaches the curves' ends.
class Nuclear_bomb : public engine::Component {
public:
    static constexpr float kLifetime = 40;

    float NukeDuration = 40;
    float CurrentDuration = 0;
    float LightRadius = 2048;
    engine::Curve LightRadius_curve;
    float LightPower = 64;
    engine::Curve LightPower_curve;
    float FinalCurveVaue = 0;
    float finalShockWaveSize = 0;
    float sizeSpeed = 1;
    float finalShockSizeF = 0;
    engine::Ref<engine::Transform> ShockWaveTransform;
    engine::Ref<engine::Light> BlastLight;

    void OnStarted() override;
    void OnFrame() override;

    ENGINE_COPYABLE(engine::Component, NukeDuration, LightRadius, LightRadius_curve, LightPower, LightPower_curve,
                    sizeSpeed, ShockWaveTransform, BlastLight);

private:
    bool _ended = false;
};

// A developer's trigger: every press of the fire button sets off a blast where it stands. In a player's build
// it does nothing.
class NukeBomb : public engine::Component {
public:
    engine::Ref<engine::GameObject> nukeTemplate;

    void OnFrame() override;

    ENGINE_COPYABLE(engine::Component, nukeTemplate);

private:
    OnceWarning _warning;
};

// The blast's shock wave plays its sound when it reaches the player.
class ShockWave : public engine::Component, public engine::ITriggerHandler {
public:
    static constexpr const char* kPlayerTag = "Player";

    engine::Ref<engine::AudioSource> shockwaveSound;

    void OnTriggerEnter(engine::Collider& other) override;

    ENGINE_COPYABLE(engine::Component, shockwaveSound);
};

}  // namespace Jov
