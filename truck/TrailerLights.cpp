/*
 * Drives a trailer's lamps from driving events. Brake, reverse and signal objects are simply
 * switched on and off, while the signal materials pulse through looping tweens. Left and Right
 * bundle what belongs to one side into a Side, so Animate and StartPulse serve both. The pulse is
 * built from the emission colour that OnStarted reads, so that has to run before the first signal.
 * The trailer reacts to events only between AddEvents and RemoveEvents.
 */
#include "truck/TrailerLights.h"

#include <algorithm>

#include "core/events/groups/UIGamePlay.h"
#include "engine/rendering/Material.h"

namespace Jov {

namespace {

void SetAlpha(engine::Material& material, float alpha) {
    engine::Color color = material.color();
    color.a = alpha;
    material.setColor(color);
}

}  // namespace

// Animate takes the Side by value yet sets its flag and fills its tween list, so those two members
// have to refer to the component's own fields for the change to last.
TrailerLights::Side TrailerLights::Left() {
    return {leftSignalMeshRenderers, leftSignalProjector.get(), leftSignal.get(), isLeftSignalActive, left_};
}

TrailerLights::Side TrailerLights::Right() {
    return {rightSignalMeshRenderers, rightSignalProjector.get(), rightSignal.get(), isRightSignalActive, right_};
}

void TrailerLights::OnStarted() {
    // One colour serves both sides: the first left renderer that exists decides it, and the loop
    // stops there even if that renderer has no material.
    for (const auto& renderer : leftSignalMeshRenderers) {
        if (!renderer) continue;
        if (engine::Material* material = renderer->OwnMaterial())
            signalsOriginalColor = material->GetColor(kEmissionColor);
        break;
    }
}

void TrailerLights::AddEvents() {
    _hooks.Add(Events::UIGamePlay::BrakeDown, {this, &TrailerLights::OnBrakeDown});
    _hooks.Add(Events::UIGamePlay::BrakeUp, {this, &TrailerLights::OnBrakeUp});
    _hooks.Add(Events::UIGamePlay::TrailerReverseOnOffLight, {this, &TrailerLights::OnTrailerReverseOnOffLight});
    _hooks.Add(Events::UIGamePlay::ChangedSignalLightStatus, {this, &TrailerLights::OnChangedSignalLightStatus});
    _hooks.Add(Events::UIGamePlay::SignalHazardOnOff, {this, &TrailerLights::OnSignalHazardOnOff});
}

void TrailerLights::RemoveEvents() {
    _hooks.RemoveAll();
}

void TrailerLights::OnBrakeDown() {
    if (brakeLights) brakeLights->SetActive(true);
}

void TrailerLights::OnBrakeUp() {
    if (brakeLights) brakeLights->SetActive(false);
}

void TrailerLights::OnTrailerReverseOnOffLight(ReverseLightStatus status) {
    if (reverseLights) reverseLights->SetActive(status != ReverseLightStatus::offLight);
}

void TrailerLights::Reverse() {
    if (reverseLights) reverseLights->SetActive(true);
}

void TrailerLights::ChangeDirection(int direction) {
    // Only 0 has an effect. Other directions leave the lamps as they are, and Reverse is what
    // lights them.
    if (direction == 0 && reverseLights) reverseLights->SetActive(false);
}

void TrailerLights::OnChangedSignalLightStatus(SignalLightStatus status) {
    switch (status) {
        // This hides the lamp objects but does not stop the tweens, so Animate can find a side
        // still pulsing when it is signalled again.
        case SignalLightStatus::off: ShowSignalLamps(false, false); break;
        case SignalLightStatus::left:
            ShowSignalLamps(true, false);
            Animate(Left());
            break;
        case SignalLightStatus::right:
            ShowSignalLamps(false, true);
            Animate(Right());
            break;
        // The hazard lights reach the trailer through the hazard button itself.
        case SignalLightStatus::on: break;
    }
}

// The flag is inverted: true turns both sides off, false lights them.
void TrailerLights::OnSignalHazardOnOff(bool hide) {
    ShowSignalLamps(!hide, !hide);
    if (hide) return;
    // Both sides are started or restarted in the same call, so they pulse in step even if one was
    // already signalling.
    Animate(Left());
    Animate(Right());
}

void TrailerLights::ShowSignalLamps(bool left, bool right) {
    if (leftSignalLight) leftSignalLight->SetActive(left);
    if (rightSignalLight) rightSignalLight->SetActive(right);
}

void TrailerLights::Animate(Side side) {
    // all_of is true for an empty list, so without the first test an active side with no tweens
    // would count as running and never get any. One dead tween is enough to have the whole side
    // rebuilt.
    const bool running = !side.tweens.empty() && std::all_of(side.tweens.begin(), side.tweens.end(),
                                                             [](const engine::Tween& t) { return t.IsActive(); });
    if (side.active && running) {
        for (const engine::Tween& tween : side.tweens) tween.Restart();
        return;
    }
    // A pulse that something ended (a kill of every tween at a scene switch) is made again rather than
    // restarted, since a dead tween would never light the side again.
    for (const engine::Tween& tween : side.tweens) tween.Kill();
    side.tweens.clear();
    side.active = true;
    StartPulse(side);
}

void TrailerLights::StartPulse(Side side) {
    engine::GameObject* trailer = &gameObject();
    engine::Material* patch = side.projector ? side.projector->material.get() : nullptr;
    // Sets the low end of the patch's pulse. A rebuilt side may have been stopped halfway, and its
    // alpha would otherwise become the new starting point.
    if (patch) SetAlpha(*patch, 0);

    for (const auto& renderer : side.renderers) {
        engine::Material* material = renderer ? renderer->OwnMaterial() : nullptr;
        if (!material) continue;
        material->setColor(signalsOriginalColor);
        // The getter and setter hold a bare material pointer, so the tween must not outlive the
        // material; SetLink ties it to the trailer object.
        side.tweens.push_back(
            engine::Tween::ColorTo(
                material, [material] { return material->GetColor(kEmissionColor); },
                [material](engine::Color c) { material->SetColor(kEmissionColor, c); },
                signalsOriginalColor * kEmissionBoost, kPulseSeconds)
                .SetLoops(-1, engine::LoopType::Yoyo)
                .SetLink(trailer));
    }
    if (engine::Material* lamp = side.pulsingLamp ? side.pulsingLamp->OwnMaterial() : nullptr)
        side.tweens.push_back(engine::Tween::Fade(
                                  lamp, [lamp] { return lamp->color().a; }, [lamp](float a) { SetAlpha(*lamp, a); },
                                  1, kPulseSeconds)
                                  .SetLoops(-1, engine::LoopType::Yoyo)
                                  .SetLink(trailer));
    if (patch) {
        // The peak copies the current colour and changes only alpha, so the patch keeps its tint
        // while it fades between 0 and kProjectorPeakAlpha.
        engine::Color peak = patch->color();
        peak.a = kProjectorPeakAlpha;
        side.tweens.push_back(engine::Tween::ColorTo(
                                  patch, [patch] { return patch->color(); },
                                  [patch](engine::Color c) { patch->setColor(c); }, peak, kPulseSeconds)
                                  .SetLoops(-1, engine::LoopType::Yoyo)
                                  .SetLink(trailer));
    }
}

}  // namespace Jov
