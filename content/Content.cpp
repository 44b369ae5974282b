#include "content/Content.h"

#include "content/scenes/InitializeScene.h"
#include "engine/Scenes.h"

namespace content {

void RegisterAll() { engine::Scenes::Register(kStartupScene, &BuildInitializeScene); }

}  // namespace content
