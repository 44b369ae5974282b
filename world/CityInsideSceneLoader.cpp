#include "world/CityInsideSceneLoader.h"

#include <algorithm>

#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/Scenes.h"

namespace Jov {

void CityInsideSceneLoader::OnCreated() { engine::Prefs::SetString(kLastLocalSceneKey, ""); }

// Only a loaded interior stops the entry: one removed by anything else can be entered again, although the
// preference still names it.
void CityInsideSceneLoader::OnTriggerEnter(engine::Collider&) {
    if (SceneName.empty() || engine::Scenes::IsLoaded(SceneName)) return;
    // Nor is the interior asked for twice while it comes.
    if (_load && !_load->IsDone()) return;
    for (engine::Scene* scene : engine::Scenes::Loaded())
        if (std::find(CloseSceneNames.begin(), CloseSceneNames.end(), scene->name()) != CloseSceneNames.end())
            (void)engine::Scenes::UnloadAsync(scene->name());
    _load = engine::Scenes::LoadAsync(SceneName, engine::LoadSceneMode::Additive);
    engine::Prefs::SetString(kLastLocalSceneKey, SceneName);
}

}  // namespace Jov
