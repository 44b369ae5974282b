#include "content/scenes/StartupBeacon.h"

#include "engine/Log.h"
#include "engine/Scene.h"

namespace content {

void StartupBeacon::OnStarted() { engine::Log::Info("Start-up scene running: " + gameObject().scene()->name()); }

}  // namespace content
