/*
 * Adds developer actions to the debug console and connects the hub to the local backend, in
 * developer builds alone. Registration happens before the scenes that hold the tools exist, so the
 * actions for tools, hub tests and the navigation mesh look up their target when they run and log
 * a warning if it is absent. The hub part runs separately, once the backend service is up, and
 * takes its address from the service's seed.
 */
#include "content/DeveloperAids.h"

#include <fstream>
#include <iterator>
#include <string>
#include <tuple>

#include "backend/PF_Serializer.h"
#include "backend/PF_Test.h"
#include "backend/SignalRSettings.h"
#include "backend/SignalR_Test.h"
#include "content/scenes/DeveloperTestScene.h"
#include "core/debug/SROptions.h"
#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Scenes.h"
#include "engine/World.h"
#include "gameplay/MissionManager.h"
#include "gameplay/NavMeshFixer.h"
#include "platform/backend/service/BackendService.h"
#include "platform/backend/service/seed/SeedContent.h"
#include "platform/debugconsole/DebugConsole.h"
#include "platform/hub/HubService.h"

namespace content {

namespace {

using platform::debugconsole::DebugConsole;

// An entry of a tool runs on the tool the developer tools hold; before they are built it only says so.
template <class Tool, class Entry>
void AddToolActions(const char* category) {
    for (const Entry& entry : Tool::MenuEntries()) {
        // The method pointer and the label are copied out of the entry, so the action kept by the
        // console does not refer to the loop's variable.
        const auto run = entry.run;
        const std::string label = entry.label;
        DebugConsole::AddAction({label, category, label, [run, label] {
                                     if (Tool* tool = engine::World::FindFirst<Tool>())
                                         (tool->*run)();
                                     else
                                         engine::Log::Warning(label + ": the developer tools are not in the scene");
                                 }});
    }
}

// The name is captured as a bare pointer, not as a copied string, so it must outlive the action;
// the callers pass named constants. Run receives the live test screen by reference and is called
// only when there is one.
template <class Run>
void AddHubTestAction(const char* name, Run run) {
    DebugConsole::AddAction({name, "SignalR", name, [name, run] {
                                 if (auto* test = Jov::SignalR_Test::Instance.get())
                                     run(*test);
                                 else
                                     engine::Log::Warning(std::string(name) + ": the hub test screen is not in the scene");
                             }});
}

// The setting's text without its line ending; empty when the file is missing or unreadable.
std::string ReadDeveloperSetting(const std::filesystem::path& dataFolder, const char* setting) {
    // Without this check an empty folder joined with the setting's name would give a relative
    // path, and the file would be looked for in the working directory.
    if (dataFolder.empty()) return {};
    // Binary mode keeps carriage returns as they are, so the trimming below has to remove them. A
    // file holding "abc", a space and a Windows line ending yields "abc"; spaces at the front
    // stay.
    std::ifstream file(dataFolder / setting, std::ios::binary);
    if (!file) return {};
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
    return text;
}

// The markers left on are the points off the navigation mesh.
void ReportPointCheck(const engine::GameObject& markers) {
    // Reads each marker's own active flag, whatever the state of its parent. With 40 markers of
    // which 3 are still on, the log reads "3 of 40".
    std::size_t off = 0;
    for (const auto& marker : markers.children()) off += marker->activeSelf() ? 1 : 0;
    engine::Log::Info("Point check: " + std::to_string(off) + " of " + std::to_string(markers.ChildCount()) +
                      " mission points off the navigation mesh");
}

}  // namespace

void RegisterDeveloperAids() {
    // Other builds stop here, so neither the options, the test scene nor the console actions get
    // registered.
    if (!engine::App::IsDeveloperBuild()) return;
    Jov::SROptions::OnStartup();
    RegisterDeveloperTestScene();
    // Loads additively, so the scenes already open stay open beside the test scene; with the test
    // scene loaded the action does nothing.
    DebugConsole::AddAction({kOpenDeveloperTestSceneAction, "Developer", "Open Developer Test Scene", [] {
                                 if (!engine::Scenes::IsLoaded(kDeveloperTestScene))
                                     engine::Scenes::LoadAsync(kDeveloperTestScene, engine::LoadSceneMode::Additive);
                             }});
    DebugConsole::AddAction({kPointCheckForNavMeshAction, "NavMesh", "Point Check For NavMesh", [] {
                                 if (auto* missions = Jov::MissionManager::Instance.get())
                                     ReportPointCheck(*missions->PointCheckForNavMesh());
                                 else
                                     engine::Log::Warning("PointCheckForNavMesh: there is no mission manager");
                             }});
    // Both tuples must have the same type for the list to compile, so another entry needs a method
    // with the same signature as these two. The action warns until the test scene, which holds the
    // fixer, is open.
    for (const auto& [name, label, run] :
         {std::tuple{kNavMeshPointAddAction, "NavMesh Point Add", &Jov::NavMeshFixer::NavMeshPointAdd},
          std::tuple{kNavMeshFixAction, "NavMesh Fix", &Jov::NavMeshFixer::NavMeshFix}})
        DebugConsole::AddAction({name, "NavMesh", label, [name, run] {
                                     if (auto* fixer = engine::World::FindFirst<Jov::NavMeshFixer>())
                                         (fixer->*run)();
                                     else
                                         engine::Log::Warning(std::string(name) + ": the developer test scene is not open");
                                 }});
    AddToolActions<Jov::PF_Test, Jov::PF_Test::Entry>("PF_Test");
    AddToolActions<Jov::PF::PF_Serializer, Jov::PF::PF_Serializer::Entry>("PF_Serializer");
    AddHubTestAction(kNewStartTestAction, [](Jov::SignalR_Test& test) { test.NewStartTest(); });
    AddHubTestAction(kSignalRConnectionTestAction, [](Jov::SignalR_Test& test) { test.SignalRConnectionTest(); });
}

void InstallDeveloperHub(engine::Runtime& runtime, const std::shared_ptr<platform::backend::service::BackendService>& service) {
    // An unavailable service is turned away before its seed is read for the hub address.
    if (!engine::App::IsDeveloperBuild() || !service || !service->Available()) return;
    const std::string& baseUrl = service->seed().config.hubBaseUrl;
    // The token check holds a shared pointer, so the service lives at least as long as the hub
    // keeps the check. Whatever a valid token carries is reduced to yes or no here.
    runtime.System<platform::hub::HubService>().Install(
        baseUrl, [service](std::string_view token) { return service->VerifyHubToken(token).has_value(); });
    auto& settings = runtime.System<Jov::SignalRSettings>();
    settings.hubBaseUrl = baseUrl;
    // The folder is copied into the function, and the file is read anew whenever the token is
    // asked for, so an edited token takes effect without a restart. A missing file gives an empty
    // token.
    settings.pubSubAccessToken = [folder = runtime.DataFolder()] { return ReadDeveloperSetting(folder, kHubAccessTokenSetting); };
}

}  // namespace content
