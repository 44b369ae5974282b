#pragma once

#include "engine/Component.h"

namespace Jov {

// The gameplay weapon shop. Its screen comes with the gameplay UI; for now it records what the backend
// client tells it.
class GunShopPanel : public engine::Component {
public:
    // A weapon purchase went through.
    void WeaponBuySuccess() { ++weaponBuySuccessCalls; }
    int weaponBuySuccessCalls = 0;
};

}  // namespace Jov
