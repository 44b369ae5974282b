#pragma once

#include "engine/Component.h"

namespace Jov {

// The gameplay weapon shop.
// A stand-in kept until the weapon shop's screen is built: it only counts the purchases it is told of.
class GunShopPanel : public engine::Component {
public:
    // A weapon purchase went through.
    void WeaponBuySuccess() { ++weaponBuySuccessCalls; }
    int weaponBuySuccessCalls = 0;
};

}  // namespace Jov
