#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace Jov {

// The menu scene's UI manager. The menu screens come with the menu UI; for now it holds what the other
// subsystems call on it.
class UIManagerMenu : public engine::Component {
public:
    static inline engine::Ref<UIManagerMenu> Instance;

    void OnCreated() override { Instance = this; }
    // Each start in the menu scene posts the player's leaderboard values, reads the lists again and gives the
    // world-ready handshake for cell (0,0).
    void OnStarted() override;

    // Closes the special-offer screen; records the call until the offer screen exists.
    void CloseSpecialOffer() { ++closeSpecialOfferCalls; }
    int closeSpecialOfferCalls = 0;

    // Refreshes the showroom's car panel after a purchase; records the call until the showroom exists.
    void CarBoughtPanelState() { ++carBoughtPanelStateCalls; }
    int carBoughtPanelStateCalls = 0;
};

}  // namespace Jov
