/*
 * Turns a trigger's functionType into one row of scene and object switches. Both entry points go
 * through RunRow, which matches the text, adds or removes an area scene by name and sets the city
 * parents and road connectors on the shared EnvironmentManagerGame. Scene loads and unloads are
 * started but not awaited, so the object switches take effect while the scenes are still on their
 * way. A row that ran also schedules a delayed sweep of unused assets.
 */
#include "world/MapOpenKeeper.h"

#include "engine/GameObject.h"
#include "engine/Scenes.h"
#include "engine/resources/UnusedAssets.h"
#include "engine/tween/Tween.h"
#include "gameplay/CharacterManager.h"
#include "gameplay/EventProperties.h"
#include "presentation/EnvironmentManagerGame.h"
#include "presentation/EnvironmentObjects.h"
#include "ui/gameplay/UIManagerGamePlay.h"
#include "world/JovSceneManager.h"

namespace Jov {

namespace {

using Object = engine::Ref<engine::GameObject>;

void SetActive(const Object& object, bool active) {
    if (object) object->SetActive(active);
}

// The area scene is added once; the overlay covers the view while it comes.
void LoadArea(const char* scene) {
    // Returning before the overlay is touched matters: a repeated entry starts no load, so it must
    // not cover the view either.
    if (engine::Scenes::IsLoaded(scene)) return;
    if (UIManagerGamePlay::Instance && UIManagerGamePlay::Instance->mapLoadingParent)
        UIManagerGamePlay::Instance->mapLoadingParent->SetActive(true);
    (void)engine::Scenes::LoadAsync(scene, engine::LoadSceneMode::Additive);
}

void UnloadArea(const char* scene) {
    if (engine::Scenes::IsLoaded(scene)) (void)engine::Scenes::UnloadAsync(scene);
}

void SetCity(EnvironmentManagerGame& environment, bool active) {
    SetActive(environment.cityParent, active);
    SetActive(environment.cityDetailsParent, active);
    if (!environment.cityParent) return;
    // EnvironmentObjects is looked up on the parent of cityParent. Without that parent or the
    // component, the two city parents have still been switched.
    engine::GameObject* holder = environment.cityParent->parent();
    auto* objects = holder ? holder->Get<EnvironmentObjects>() : nullptr;
    if (!objects) return;
    objects->setEnabled(active);
    if (active) objects->StartCall();
}

// Switches the parent of cityDetailsParent, whereas SetCity switches cityDetailsParent itself. The
// two flags are independent, so a club visit hides the details without losing the state SetCity
// gave them.
void SetCityDetailBlock(EnvironmentManagerGame& environment, bool active) {
    if (!environment.cityDetailsParent) return;
    if (engine::GameObject* block = environment.cityDetailsParent->parent()) block->SetActive(active);
}

void OpenConnectors(EnvironmentManagerGame& environment) {
    SetActive(environment.cityPortConnector, true);
    SetActive(environment.cityOffroadConnector, true);
    SetActive(environment.cityAirportConnector, true);
}

bool SprintRaceUnderWay() {
    return UIManagerGamePlay::Instance && UIManagerGamePlay::Instance->eventProperties &&
           UIManagerGamePlay::Instance->eventProperties->eventType == EventProperties::kSprintRace;
}

// The character is sent to the exit before the unload is asked for, so it is not left standing in
// a scene that is being removed.
void LeaveClub(EnvironmentManagerGame& environment, const engine::Ref<engine::Transform>& exit, const char* scene) {
    SetCityDetailBlock(environment, true);
    if (CharacterManager::Instance) CharacterManager::Instance->GotoPosition(exit.get());
    UnloadArea(scene);
    OpenConnectors(environment);
}

}  // namespace

void MapOpenKeeper::OpenMap() { RunRow(false); }

void MapOpenKeeper::OpenMapSprintRace() { RunRow(true); }

void MapOpenKeeper::UnloadAssets() {
    engine::UnusedAssets::Free();
    engine::UnusedAssets::CollectGarbage();
}

// The text must match exactly, case included. Without an environment manager nothing is switched,
// no scene is touched and no sweep is scheduled.
bool MapOpenKeeper::RunRow(bool onlyAdding) {
    EnvironmentManagerGame* environment = EnvironmentManagerGame::Instance.get();
    if (!environment) return false;
    EnvironmentManagerGame& env = *environment;
    const std::string& f = functionType;
    bool ran = true;
    if (f == "EnableCity") {
        SetCity(env, true);
    } else if (f == "EnablePort") {
        LoadArea(kPortScene);
        // Each area row closes the connectors to the other two areas and leaves its own as it
        // stands; they reopen when an area or club is left.
        SetActive(env.cityAirportConnector, false);
        SetActive(env.cityOffroadConnector, false);
    } else if (f == "EnableAirport") {
        LoadArea(kAirportScene);
        SetActive(env.cityPortConnector, false);
        SetActive(env.cityOffroadConnector, false);
    } else if (f == "EnableOffroad") {
        LoadArea(kOffroadScene);
        SetActive(env.cityPortConnector, false);
        SetActive(env.cityAirportConnector, false);
    } else if (onlyAdding) {
        // The order of the branches carries the rule for opponents: rows above this one are open
        // to them, rows below are not. An opponent entering a "DisablePort" trigger ends here, so
        // the port stays loaded.
        ran = false;
    } else if ((f == "EnableClub1" || f == "EnableClub2") && CharacterManager::Instance &&
               CharacterManager::Instance->Walking()) {
        // Clubs are entered on foot only. In a truck, "EnableClub1" matches no row and falls
        // through to the last branch.
        LoadArea(f == "EnableClub1" ? JovSceneManager::kClub1Scene : JovSceneManager::kClub2Scene);
        SetActive(env.cityAirportConnector, false);
        SetActive(env.cityOffroadConnector, false);
        SetActive(env.cityPortConnector, false);
        SetCityDetailBlock(env, false);
    } else if (f == "DisableCity" && !SprintRaceUnderWay()) {
        // During a sprint race the city and the areas are kept even when the player leaves them;
        // the guard fails and the entry counts as no row.
        SetCity(env, false);
    } else if ((f == "DisablePort" || f == "DisableAirport" || f == "DisableOffroad") && !SprintRaceUnderWay()) {
        UnloadArea(f == "DisablePort" ? kPortScene : f == "DisableAirport" ? kAirportScene : kOffroadScene);
        OpenConnectors(env);
    } else if (f == "DisableClub1") {
        LeaveClub(env, env.club1ExitPosition, JovSceneManager::kClub1Scene);
    } else if (f == "DisableClub2") {
        LeaveClub(env, env.club2ExitPosition, JovSceneManager::kClub2Scene);
    } else {
        ran = false;
    }
    // Only a row that ran gets a sweep, and each one schedules its own. The delay gives an unload
    // started above time to let go of its assets, since those still referenced are not freed.
    if (!ran) return false;
    // The sweep does not need the keeper, which may go with the area scene it removed.
    engine::Tween::DelayedCall(
        kUnloadAssetsDelaySeconds,
        [] {
            engine::UnusedAssets::Free();
            engine::UnusedAssets::CollectGarbage();
        },
        true);
    return true;
}

}  // namespace Jov
