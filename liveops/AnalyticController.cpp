/*
 * Turns game events and direct calls from screens into named analytics events with text
 * properties. Every one of them goes through Track, the single place where consent is checked. The
 * bus handlers are added on enable and removed on disable, while the direct calls do not depend on
 * them. Scene, mission and camera are read when the event happens, not kept here.
 */
#include "liveops/AnalyticController.h"

#include "backend/PlayFabManager.h"
#include "core/events/groups/JovScene.h"
#include "core/events/groups/PlayFab.h"
#include "core/events/groups/UIGamePlay.h"
#include "core/events/groups/UIMenu.h"
#include "engine/Runtime.h"
#include "liveops/ConsentPreferences.h"
#include "models/content/SocialMediaType.h"
#include "models/profile/ProfileGame.h"
#include "models/profile/TutorialState.h"
#include "presentation/CameraManager.h"
#include "world/JovSceneManager.h"

namespace Jov {

namespace {

namespace M = MAVO3::Server::Domain::Models;

// Without a scene manager this gives the key of JovSceneType::None, so the event can still be
// sent.
std::string CurrentSceneName() {
    return std::string(JovSceneManager::SceneKey(JovSceneManager::Instance ? JovSceneManager::Instance->currentSceneType
                                                                           : JovSceneType::None));
}

// A missing manager or game profile gives the name of MissionType::None instead of failing.
std::string ProfileMissionType() {
    const PlayFabManager* pm = PlayFabManager::Instance.get();
    const auto& game = pm ? pm->pfProfile.profileGame : nullptr;
    return std::string(M::ModelEnum::Name(game ? game->MissionType : M::MissionType::None));
}

}  // namespace

// Nothing leaves the device while the player's consent is withdrawn.
void AnalyticController::Track(const std::string& name, platform::analytics::EventProperties properties) {
    // Read for each event, so a change of consent counts from the next one. An event refused here
    // is dropped, not queued for later.
    if (!ConsentPreferences::HasUserConsent()) return;
    auto& analytics = engine::Runtime::Current().System<platform::analytics::Analytics>();
    if (properties.empty())
        analytics.Track(name);
    else
        analytics.Track(name, std::move(properties));
}

void AnalyticController::OnEnabled() {
    _hooks.AddLinked(this, Events::JovScene::SceneLoadCompleted, [](JovSceneType type) {
        // Other scenes finish loading through the same event, so the type test keeps them from
        // counting as missions.
        if (type == JovSceneType::GameScene) Track("mission_started", {{"type", ProfileMissionType()}});
    });
    _hooks.AddLinked(this, Events::UIMenu::CancelContinueMission, [](bool) { Track("mission_cancelled"); });
    _hooks.AddLinked(this, Events::PlayFab::OnProfileTutorialStateChanged, [](M::TutorialState state) {
        Track("tutorial_state", {{"state", std::string(M::ModelEnum::Name(state))}});
    });
    _hooks.AddLinked(this, Events::UIMenu::SocialMediaFollow, [](M::SocialMediaType type) {
        Track("social_media_follow", {{"type", std::string(M::ModelEnum::Name(type))}});
    });
    _hooks.AddLinked(this, Events::UIGamePlay::ChangedCamera, [] {
        // With no camera manager the event still goes out, with an empty type.
        const char* camera = CameraManager::Instance ? JovCameraTypeName(CameraManager::Instance->ActiveCameraType()) : "";
        Track("camera_changed", {{"type", camera}, {"scene", CurrentSceneName()}});
    });
    // The item id travels under the key "type", not under a key of its own.
    _hooks.AddLinked(this, Events::PlayFab::OnPurchasedTruck,
                     [](const std::string& itemId) { Track("purchased_truck", {{"type", itemId}}); });
}

void AnalyticController::SendEventButtonClick(const std::string& buttonName) {
    Track("button_click", {{"name", buttonName}, {"scene", CurrentSceneName()}});
}

void AnalyticController::SendCustomizationClick(const std::string& type, const std::string& itemID) {
    Track("customization", {{"type", type}, {"itemID", itemID}});
}

// The event is sent under the name "signup".
void AnalyticController::SendLoginType(const std::string& type) { Track("signup", {{"type", type}}); }

// Shares its event name with the tutorial state handler; "Skip" is a fixed text here, not a name
// looked up from TutorialState.
void AnalyticController::TutorialSkipped() { Track("tutorial_state", {{"state", "Skip"}}); }

}  // namespace Jov
