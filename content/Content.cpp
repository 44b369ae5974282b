#include "content/Content.h"

#include "content/LocalizationTables.h"
#include "content/scenes/InitializeScene.h"
#include "engine/Scenes.h"

namespace content {

void RegisterAll() {
    RegisterInitializeAssets();
    RegisterLocalization();
    engine::Scenes::Register(kStartupScene, &BuildInitializeScene);
}

}  // namespace content
