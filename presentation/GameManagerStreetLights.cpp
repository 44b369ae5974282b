// The street-light part of the root game manager: it reads the game environment's light pool and the lamps'
// shapes, which belong to this layer.

#include <array>

#include "core/managers/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "models/settings/QualityType.h"
#include "presentation/EnvironmentManagerGame.h"
#include "truck/SpotLights.h"

namespace Jov {

namespace {

// The pooled light of a lamp shape; none for a shape that has no light of its own.
engine::Ref<engine::GameObject> EnvironmentManagerGame::*PooledLightOf(SpotLights::SpotType type) {
    switch (type) {
        case SpotLights::SpotType::SingleLight: return &EnvironmentManagerGame::spotSingleLight;
        case SpotLights::SpotType::DoubleLight: return &EnvironmentManagerGame::spotDoubleLight;
        case SpotLights::SpotType::DoubleLightsecond: return &EnvironmentManagerGame::spotDoubleSecLight;
        case SpotLights::SpotType::SingleSmall: return &EnvironmentManagerGame::spotSingleSmallLight;
        case SpotLights::SpotType::HighBeam: return &EnvironmentManagerGame::spotHighBeamLight;
        default: return nullptr;
    }
}

constexpr std::array kPool{&EnvironmentManagerGame::spotSingleLight, &EnvironmentManagerGame::spotDoubleLight,
                           &EnvironmentManagerGame::spotDoubleSecLight, &EnvironmentManagerGame::spotSingleSmallLight,
                           &EnvironmentManagerGame::spotHighBeamLight};

// Shows `shown` (none: no light) and hides the rest of the pool.
void ShowOnly(EnvironmentManagerGame& environment, engine::GameObject* shown) {
    for (auto member : kPool)
        if (engine::GameObject* light = (environment.*member).get()) light->SetActive(light == shown);
}

}  // namespace

void GameManager::LightEntered(engine::Collider& col, MAVO3::Server::Domain::Models::QualityType qualitySettings,
                               bool isNight) {
    engine::Transform& lamp = col.transform();
    // Entering a lamp in the menu scene hides its first child there.
    if (currentJovSceneType == JovSceneType::MenuScene && lamp.ChildCount() > 0)
        lamp.Child(0)->gameObject().SetActive(false);

    const SpotLights* spot = col.Get<SpotLights>();
    if (!spot || qualitySettings == MAVO3::Server::Domain::Models::QualityType::Low) return;
    EnvironmentManagerGame* environment = EnvironmentManagerGame::Instance.get();
    if (!environment) return;

    if (const auto member = PooledLightOf(spot->spotType)) {
        engine::GameObject* light = (environment->*member).get();
        if (isNight) ShowOnly(*environment, light);
        if (light) light->transform().SetPositionAndRotation(lamp.position(), lamp.rotation());
    }
    if (!isNight) ShowOnly(*environment, nullptr);
}

}  // namespace Jov
