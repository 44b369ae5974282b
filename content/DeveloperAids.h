#pragma once

#include <memory>

namespace engine {
class Runtime;
}

namespace platform::backend::service {
class BackendService;
}

namespace content {

// In developer builds only: the game's debug options with the console, the developer test scene, and the
// console's actions: the one that adds that scene over the one on show, the navigation-mesh tools, and the entries of the backend test
// tool, the content authoring tool and the realtime hub's test screen, each run by its label. Calling it
// again changes nothing.
void RegisterDeveloperAids();

// In developer builds only: the realtime hub at the service's hub address, letting in the tokens the service
// issued, and the hub client's settings. The publish/subscribe access token is a developer setting in the data
// folder (kHubAccessTokenSetting, its text), read at each start of that connection; without it the connection
// presents none.
void InstallDeveloperHub(engine::Runtime& runtime, const std::shared_ptr<platform::backend::service::BackendService>& service);

inline constexpr const char* kOpenDeveloperTestSceneAction = "OpenDeveloperTestScene";
inline constexpr const char* kHubAccessTokenSetting = "developer/hub_access_token";
// The hub test screen's two buttons, as console actions.
inline constexpr const char* kNewStartTestAction = "NewStartTest";
inline constexpr const char* kSignalRConnectionTestAction = "SignalRConnectionTest";
// The navigation-mesh tools: the mission manager's point check, and the jump-point linker of the developer test
// scene.
inline constexpr const char* kPointCheckForNavMeshAction = "PointCheckForNavMesh";
inline constexpr const char* kNavMeshPointAddAction = "NavMeshPointAdd";
inline constexpr const char* kNavMeshFixAction = "NavMeshFix";
// Above every screen of the game, like the debug console's own panels.
inline constexpr int kDeveloperToolsCanvasSortOrder = 1000;

}  // namespace content
