#include "content/DeveloperAids.h"

#include "content/scenes/DeveloperTestScene.h"
#include "core/debug/SROptions.h"
#include "engine/App.h"
#include "engine/Scenes.h"
#include "platform/debugconsole/DebugConsole.h"

namespace content {

void RegisterDeveloperAids() {
    if (!engine::App::IsDeveloperBuild()) return;
    Jov::SROptions::OnStartup();
    RegisterDeveloperTestScene();
    platform::debugconsole::DebugConsole::AddAction(
        {kOpenDeveloperTestSceneAction, "Developer", "Open Developer Test Scene", [] {
             if (!engine::Scenes::IsLoaded(kDeveloperTestScene))
                 engine::Scenes::LoadAsync(kDeveloperTestScene, engine::LoadSceneMode::Additive);
         }});
}

}  // namespace content
