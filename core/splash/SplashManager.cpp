/*
 * Joins two sources of network status into one start signal: a reachable report from the monitor
 * or from the retry check sets the flag and starts the splash. The splash's completion event then
 * marks this component initialised. The reports arrive only while the component is enabled, since
 * its hooks go with it.
 */
#include "core/splash/SplashManager.h"

#include "core/events/groups/Connection.h"
#include "core/events/groups/Splash.h"

namespace Jov {

void SplashManager::AddEvents() {
    _hooks.Add(Events::Connection::OnConnectionStatusChanged, {this, &SplashManager::OnConnectionStatusChanged});
    _hooks.Add(Events::Connection::OnFakeConnectionCheckCompleted, {this, &SplashManager::OnFakeConnectionCheckCompleted});
    _hooks.Add(Events::Splash::SplashAnimationCompleted, {this, &SplashManager::OnSplashAnimationCompleted});
}

void SplashManager::RemoveEvents() {
    _hooks.RemoveAll();
}

// While the flag is false this does nothing and leaves the start to the event handlers.
void SplashManager::Init() {
    if (isInternetAvailable) StartSplashOnce();
}

void SplashManager::StartSplashOnce() {
    if (isSplashPlaying) return;
    // Set before the event and not cleared here, so a lost and regained connection does not
    // restart the splash.
    isSplashPlaying = true;
    Events::Splash::StartSplashAnimation.Call();
}

void SplashManager::OnConnectionStatusChanged(ConnectionStatus status) {
    if (status == ConnectionStatus::NotReachable) {
        isInternetAvailable = false;
        return;
    }
    isInternetAvailable = true;
    StartSplashOnce();
}

// A check that finds no network changes nothing: only the monitor says the network is gone.
void SplashManager::OnFakeConnectionCheckCompleted(ConnectionStatus status) {
    if (status != ConnectionStatus::Reachable) return;
    isInternetAvailable = true;
    StartSplashOnce();
}

void SplashManager::OnSplashAnimationCompleted() { _isInitialized = true; }

}  // namespace Jov
