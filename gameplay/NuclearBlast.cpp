/*
 * Runs a blast from trigger to removal. A press of the fire button copies the template, and the
 * copy then counts its own time each frame, growing the shock wave linearly while two curves drive
 * the light. The sound is separate, started by a trigger contact with the player.
 */
#include "gameplay/NuclearBlast.h"

#include <algorithm>

#include "engine/App.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/resources/BuiltIn.h"

namespace Jov {

void Nuclear_bomb::OnStarted() {
    CurrentDuration = 0;
    FinalCurveVaue = 0;
    finalShockWaveSize = 0;
    finalShockSizeF = 0;
}

void Nuclear_bomb::OnFrame() {
    if (_ended) return;
    const float dt = static_cast<float>(engine::Time::frameDelta());
    finalShockSizeF += dt * sizeSpeed;
    if (ShockWaveTransform) ShockWaveTransform->setLocalScale({finalShockSizeF, finalShockSizeF, finalShockSizeF});
    CurrentDuration += dt;
    // Progress runs from 0 to 1, so 10 s of a 40 s duration gives 0.25. A duration of zero or less
    // counts as finished, which avoids dividing by zero.
    FinalCurveVaue = NukeDuration > 0 ? std::clamp(CurrentDuration / NukeDuration, 0.0f, 1.0f) : 1.0f;
    if (BlastLight) {
        BlastLight->intensity = LightPower * LightPower_curve.Evaluate(FinalCurveVaue);
        // This curve measures shrinkage: at 0.25 a radius of 2048 becomes 1536.
        BlastLight->range = engine::Mathf::Lerp(LightRadius, 0, LightRadius_curve.Evaluate(FinalCurveVaue));
    }
    if (CurrentDuration > kLifetime) {
        _ended = true;
        engine::World::Destroy(&gameObject());
    }
}

void NukeBomb::OnFrame() {
    if (!engine::App::IsDeveloperBuild())
        return _warning.Warn(gameObject().name() + ": the blast trigger works in developer builds only");
    if (!nukeTemplate || !engine::Input::GetButtonDown("Fire1")) return;
    if (engine::GameObject* blast =
            engine::BuiltIn::Instantiate(nukeTemplate.get(), transform().position(), transform().rotation()))
        blast->SetActive(true);
}

void ShockWave::OnTriggerEnter(engine::Collider& other) {
    if (shockwaveSound && other.gameObject().tag() == kPlayerTag) shockwaveSound->Play();
}

}  // namespace Jov
