#pragma once

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "models/profile/TutorialState.h"
#include "ui/framework/ControlHooks.h"

namespace Jov {

// The skip control beside the tutorial. It stays only while the profile is in the tutorial at a stage past
// profile creation (quick mission to daily login) and removes itself otherwise, and at the first daily-login
// claim. Enabled before the profile is read, it waits for the backend client's start-up to decide. Its button starts hidden and nothing shows it. The skipping mode finishes the tutorial early once a
// truck has been bought and a daily prize claimed; nothing switches it on yet.
class UITutorialSkip : public engine::Component {
public:
    // The live skip part, if any: the first one created, cleared when it is destroyed.
    static inline engine::Ref<UITutorialSkip> Instance;

    engine::Ref<engine::Button> skipButton;
    MAVO3::Server::Domain::Models::TutorialState currentTutorialState{};
    bool isSkipping = false;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    // Removes the part for a stage outside the tutorial's later stretch, else hides the button where it must.
    void CheckTutorialState();
    // The skip button's click.
    void SkipButton();

private:
    void HideButton();
    // Removes the part unless the read profile is in the tutorial, then checks its stage; an unread profile
    // decides nothing.
    void CheckProfile();
    void OnTutorialStateChanged(MAVO3::Server::Domain::Models::TutorialState state);
    void OnTruckBought();
    void OnDailyLoginRewardClaimed();
    // Finishes the tutorial in the backend client's caches, saves the profile and returns to the main menu.
    void CompleteSkip();
    void DestroySelf();

    EventHooks _hooks;
    ControlHooks _controls;
};

}  // namespace Jov
