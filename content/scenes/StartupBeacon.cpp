/*
 * Logs the scene's name, initialises the splash manager and leaves a routine waiting until that
 * manager reports itself initialised.
 */
#include "content/scenes/StartupBeacon.h"

#include "core/splash/SplashManager.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace content {

void StartupBeacon::OnStarted() {
    engine::Log::Info("Start-up scene running: " + gameObject().scene()->name());
    if (Jov::SplashManager::Instance) Jov::SplashManager::Instance->Init();
    StartRoutine(WaitForSplash());
}

engine::Routine StartupBeacon::WaitForSplash() {
    // A missing manager counts as not ready, so the wait goes on.
    co_await engine::Wait::Until([] { return Jov::SplashManager::Instance && Jov::SplashManager::Instance->IsInitialized(); });
    engine::Log::Info("Splash ended");
}

}  // namespace content
