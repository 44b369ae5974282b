#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace Jov {

// The game scene's UI manager. The gameplay screens come with the gameplay UI; for now it holds what the
// other subsystems call on it.
class UIManagerGamePlay : public engine::Component {
public:
    static inline engine::Ref<UIManagerGamePlay> Instance;

    void OnCreated() override { Instance = this; }

    // Hides the VIP-only blocks of the gameplay screen; records the call until those screens exist.
    void DisableVipBlocks() { ++disableVipBlocksCalls; }
    int disableVipBlocksCalls = 0;

    // The property screen hears of a bought property; records the call until that screen exists.
    void PropertyBoughtSuccess() { ++propertyBoughtSuccessCalls; }
    int propertyBoughtSuccessCalls = 0;
    // The object that carries the weapon shop (a GunShopPanel component).
    engine::Ref<engine::GameObject> GunShopPanel;
};

}  // namespace Jov
