/*
 * Reacts to two bus events while enabled. A red-light report that matches this light's own red
 * trigger in the game scene leads to one camera render into a new texture, then to the photo
 * event, the violation event and the truck's freeze, in that order. A shared colour change,
 * followed only with trainLight set, switches the three phase objects so that one is lit.
 */
#include "gameplay/TrafficLight.h"

#include <sstream>
#include <string>

#include "core/events/groups/GamePlay.h"
#include "core/gameplay/GameplayManager.h"
#include "engine/Log.h"
#include "world/JovSceneManager.h"

namespace Jov {

namespace {

// A light may lack a phase object; an empty reference is skipped.
void SwitchOn(const engine::Ref<engine::Transform>& phase, bool on) {
    if (phase) phase->gameObject().SetActive(on);
}

std::string Described(const engine::Transform* tr) {
    if (!tr) return "null";
    std::ostringstream text;
    const engine::Vector3 at = tr->position();
    text << tr->gameObject().name() << " (" << at.x << ", " << at.y << ", " << at.z << ")";
    return text.str();
}

}  // namespace

const char* TrafficLight::ColorName(TrafficLightColor color) {
    switch (color) {
        case TrafficLightColor::Red: return "Red";
        case TrafficLightColor::Green: return "Green";
        case TrafficLightColor::Yellow: return "Yellow";
    }
    return "?";
}

void TrafficLight::OnEnabled() {
    _hooks.Add(Events::GamePlay::RedLightViolationTr, {this, &TrafficLight::RedLightViolationTr});
    // Only a crossing's light follows the shared colour; the flag is read at each change.
    _hooks.AddLinked(this, Events::GamePlay::trafficLightColor, [this](TrafficLightColor color) {
        if (trainLight) TrainLightSystem(color);
    });
}

void TrafficLight::OnDisabled() { _hooks.RemoveAll(); }

void TrafficLight::RedLightViolationTr(engine::Transform* tr) {
    engine::Log::Info("tr :" + Described(tr));
    const JovSceneManager* scenes = JovSceneManager::Instance.get();
    // Every enabled light hears each report, so the pointer comparison picks the one concerned.
    // Checking redTransform first keeps a null report from matching a light without a trigger.
    if (!redTransform || !scenes || scenes->currentSceneType != JovSceneType::GameScene || tr != redTransform.get())
        return;
    engine::Log::Info("RedLight");
    auto photo = std::make_unique<engine::RenderTexture>(kPhotoWidth, kPhotoHeight, kPhotoDepth, "RedLightPhoto");
    if (renderCamera) {
        engine::GameObject& cameraObject = renderCamera->gameObject();
        // The camera and its object are on only for this one render.
        cameraObject.SetActive(true);
        renderCamera->targetTexture = photo.get();
        renderCamera->setEnabled(true);
        renderCamera->Render();
        renderCamera->setEnabled(false);
        cameraObject.SetActive(false);
    }
    // The photo before goes now: the ticket is handed the new one below.
    if (_photo) _photo->Release();
    _photo = std::move(photo);
    // Listeners get a bare pointer; the light keeps ownership, and the next violation ends the
    // texture's life.
    Events::GamePlay::RedLightViolationPhoto.Call(_photo.get());
    Events::GamePlay::RedLightViolation.Call();
    if (GameplayManager::Instance) GameplayManager::Instance->FreezeTruck();
}

void TrafficLight::TrainLightSystem(TrafficLightColor color) {
    engine::Log::Info(std::string("trafficLightColor : ") + ColorName(color));
    trafficLightColor = color;
    // All go off first, so the phase lit before does not stay on beside the new one.
    HideAllLights();
    SwitchOn(color == TrafficLightColor::Yellow ? yellowTransform
             : color == TrafficLightColor::Green ? greenTransform
                                                 : redTransform,
             true);
}

void TrafficLight::HideAllLights() {
    SwitchOn(redTransform, false);
    SwitchOn(greenTransform, false);
    SwitchOn(yellowTransform, false);
}

}  // namespace Jov
