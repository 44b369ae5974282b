#pragma once

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "models/content/VersionCode.h"

namespace Jov {

// The app-version gate: during the backend start-up it compares the installed version with the title
// content's minimums and either opens or asks for the update screen.
class AppVersionManager final : public engine::Component {
public:
    static inline engine::Ref<AppVersionManager> Instance;

    void OnCreated() override { Instance = this; }
    void OnStarted() override { currentVersionCode = GetLocalVersionCode(); }
    void OnEnabled() override { AddEvents(); }
    void OnDisabled() override { RemoveEvents(); }

    void Init() { CheckVersion(); }
    bool IsInitialized() const { return _isInitialized; }

    void CheckVersion();
    // True when the installed version is the given one or newer, part by part.
    bool IsLastVersion(const MAVO3::Server::Domain::Models::VersionCode& version) const;
    static int GetVersionValue(const MAVO3::Server::Domain::Models::VersionCode& version);
    // The application's version text "major.minor.patch"; a missing or unreadable part is 0.
    static MAVO3::Server::Domain::Models::VersionCode GetLocalVersionCode();

    MAVO3::Server::Domain::Models::VersionCode currentVersionCode;

private:
    void AddEvents();
    void RemoveEvents();
    void OnUpdateAppVersion();
    void OnContinueAppVersion() { _isInitialized = true; }

    bool _isInitialized = false;

    EventHooks _hooks;
};

}  // namespace Jov
