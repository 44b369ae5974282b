#pragma once

#include "core/events/EventHooks.h"
#include "core/splash/ConnectionStatus.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Jov {

// The splash gate: sends the splash start signal once, as soon as the network is reachable, and is
// initialised when the splash has ended.
class SplashManager final : public engine::Component {
public:
    static inline engine::Ref<SplashManager> Instance;

    void OnCreated() override { Instance = this; }
    void OnEnabled() override { AddEvents(); }
    void OnDisabled() override { RemoveEvents(); }

    void Init();
    bool IsInitialized() const { return _isInitialized; }

    bool isInternetAvailable = false;
    bool isSplashPlaying = false;

private:
    void AddEvents();
    void RemoveEvents();
    void OnConnectionStatusChanged(ConnectionStatus status);
    void OnFakeConnectionCheckCompleted(ConnectionStatus status);
    void OnSplashAnimationCompleted();
    void StartSplashOnce();

    bool _isInitialized = false;

    EventHooks _hooks;
};

}  // namespace Jov
