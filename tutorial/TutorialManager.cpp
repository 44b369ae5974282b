/*
 * Holds the single tutorial manager and ties it to the scene events. Creation decides which copy
 * is the manager, and only that one hooks events when it is enabled. A scene-load start closes the
 * tutorial panels and empties the part slots; the load's completion records the new scene's type.
 */
#include "tutorial/TutorialManager.h"

#include "core/events/groups/JovScene.h"
#include "core/events/groups/PlayFab.h"
#include "core/events/groups/UITutorial.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "models/profile/ProfileState.h"
#include "world/JovSceneManager.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;

void TutorialManager::OnCreated() {
    if (Instance && Instance.get() != this) {
        // Only this component goes: it may sit beside other managers on a root that the first copy shares.
        engine::World::Destroy(this);
        return;
    }
    Instance = this;
    // Only a parentless object is asked to outlive the load; under a parent, the manager lasts as
    // long as that parent does.
    if (!gameObject().parent()) engine::World::KeepAcrossLoads(&gameObject());
}

void TutorialManager::OnEnabled() {
    // Keeps a copy turned away in OnCreated from hooking the scene events, should it still be
    // enabled.
    if (Instance.get() != this) return;
    _hooks.AddLinked(this, Events::PlayFab::OnInitialized, [](M::ProfileState state) {
        engine::Log::Info("OnInitialized: " + std::string(M::ModelEnum::Name(state)));
    });
    _hooks.AddLinked(this, Events::JovScene::SceneLoadStarted, [this] { OnSceneLoadStarted(); });
    _hooks.Add(Events::JovScene::SceneLoadCompleted, {this, &TutorialManager::OnSceneLoadCompleted});
    _hooks.AddLinked(this, Events::JovScene::SceneGridCurrentActivated, [] {});
}

void TutorialManager::OnStarted() { currentSceneType = JovSceneType::Initialize; }

void TutorialManager::OnDisabled() { _hooks.RemoveAll(); }

// Once the slots are emptied here, DestroyTutorials has nothing left to find in them, so parts
// that it is to destroy must be destroyed before a scene load starts.
void TutorialManager::OnSceneLoadStarted() {
    Events::UITutorial::CloseAllPanel.Call();
    // Let go of the loads without destroying what they made.
    for (auto* slot : {&taskUITutorialCreate, &taskUITutorialQuickMission, &taskUITutorialTalentUp,
                       &taskUITutorialTruckBuy, &taskUITutorialDailyLogin})
        *slot = {};
}

void TutorialManager::OnSceneLoadCompleted(JovSceneType type) {
    currentSceneType = type;
    engine::Log::Info("SceneLoadCompleted: " + std::string(JovSceneManager::SceneKey(type)));
}

void TutorialManager::DestroyTutorials() {
    // The loop runs over pointers, so the assignment at its end empties the member itself and not
    // a copy.
    for (auto* slot : {&taskUITutorialCreate, &taskUITutorialQuickMission, &taskUITutorialTalentUp,
                       &taskUITutorialTruckBuy, &taskUITutorialDailyLogin}) {
        if (!slot->IsValid() || !slot->IsDone()) continue;
        engine::GameObject* part = slot->Result();
        if (!part) continue;
        engine::World::Destroy(part);
        *slot = {};
    }
}

}  // namespace Jov
