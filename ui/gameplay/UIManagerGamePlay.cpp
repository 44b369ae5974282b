#include "ui/gameplay/UIManagerGamePlay.h"

#include "core/events/groups/JovScene.h"
#include "engine/Prefs.h"
#include "engine/math/Vector2Int.h"
#include "engine/timed/TimedCalls.h"
#include "ui/framework/UIManagerErrorInfo.h"
#include "world/SpawnGameplayHelper.h"
#include "world/SpawnManager.h"

namespace Jov {

namespace {

// A stored 0 counts as missing; either way the default is stored, so the pause settings page finds it.
float SensitivityPreference(const char* key, float fallback) {
    float value = engine::Prefs::GetFloat(key, 0.f);
    if (value == 0.f) {
        value = fallback;
        engine::Prefs::SetFloat(key, value);
    }
    return value;
}

}  // namespace

void UIManagerGamePlay::OnCreated() {
    Instance = this;
    tiltSensitivity = SensitivityPreference(kTiltSensitivityKey, kDefaultTiltSensitivity);
    arrowSensitivity = SensitivityPreference(kArrowSensitivityKey, kDefaultArrowSensitivity);
    steeringWheelSensitivity = SensitivityPreference(kSteeringWheelSensitivityKey, kDefaultSteeringWheelSensitivity);
    RegisterNamedOperations();
}

void UIManagerGamePlay::RegisterNamedOperations() {
    engine::TimedCalls::Register<UIManagerGamePlay>("EnterNoGravityZone", &UIManagerGamePlay::EnterNoGravityZone);
    engine::TimedCalls::Register<UIManagerGamePlay>("ExitNoGravityZone", &UIManagerGamePlay::ExitNoGravityZone);
}

// The gameplay panels come with the gameplay UI; until then the drive starts with the truck spawn and the
// handshake, and the loading screen and the load's black cover come off.
void UIManagerGamePlay::OnStarted() {
    if (SpawnManager::Instance) SpawnManager::Instance->spawnGameplayHelper->InstantiateGameplayCarCall();
    Events::JovScene::SceneGridLoadCompleted.Call(engine::Vector2Int{0, 0});
    if (UIManagerErrorInfo::Instance) {
        UIManagerErrorInfo::Instance->CloseLoadingPanel();
        UIManagerErrorInfo::Instance->CloseFadePanel();
    }
}

}  // namespace Jov
