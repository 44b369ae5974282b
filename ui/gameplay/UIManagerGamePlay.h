#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Canvas.h"
#include "gameplay/EventProperties.h"

namespace Jov {

// The game scene's UI manager. The gameplay screens come with the gameplay UI; for now it holds what the
// other subsystems call on it and gives the world-ready handshake when it starts.
class UIManagerGamePlay : public engine::Component {
public:
    static inline engine::Ref<UIManagerGamePlay> Instance;

    void OnCreated() override { Instance = this; }
    // Its start in the game scene gives the world-ready handshake for cell (0,0).
    void OnStarted() override;

    // Hides the VIP-only blocks of the gameplay screen; records the call until those screens exist.
    void DisableVipBlocks() { ++disableVipBlocksCalls; }
    int disableVipBlocksCalls = 0;

    // The property screen hears of a bought property; records the call until that screen exists.
    void PropertyBoughtSuccess() { ++propertyBoughtSuccessCalls; }
    int propertyBoughtSuccessCalls = 0;
    // The object that carries the weapon shop (a GunShopPanel component).
    engine::Ref<engine::GameObject> GunShopPanel;
    // The overlay shown while an area scene loads; whoever leaves the area's trigger hides it.
    engine::Ref<engine::GameObject> mapLoadingParent;
    // The gameplay canvas: the cameras put it behind the start-up cover while the scene settles.
    engine::Ref<engine::Canvas> rootCanvas;
    // The cab's window buttons, shown only in the cab camera.
    engine::Ref<engine::GameObject> windowButtonsParent;
    // The street event under way; none before the first.
    engine::Ref<EventProperties> eventProperties;
};

}  // namespace Jov
