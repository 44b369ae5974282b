#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "gameplay/WeaponItem.h"
#include "ui/framework/ControlHooks.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Jov {

// The on-foot weapon shop of the game scene. It shows one weapon of its list at a time, browsed with the two
// arrows, with the catalogue's price and whether the player owns it, and buys the shown weapon from the
// backend catalogue directly: no balance check here, the backend refuses what the player cannot pay.
//
// A weapon the catalogue does not sell shows no price and cannot be bought; an empty list shows no shop. The
// weapon handed to the character's kit is the one bought, whatever the shop shows when the answer comes. The
// shown index stays between openings for as long as the shop lives.
class GunShopPanel : public engine::Component {
public:
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override { _controls.RemoveAll(); }

    void SetWeaponUI();
    void LeftButtonClick();
    void RightButtonClick();
    void BuyButtonClick();
    void CloseButtonClick();
    // A purchase of `bought` went through: the current on-foot character's weapon kit takes it and equips it.
    // Without a character or a kit nothing is equipped.
    void WeaponBuySuccess(const WeaponItem& bought);

    int currentWeaponNumber() const { return _currentWeaponNumber; }

    static constexpr const char* kBuyText = "BUY";
    static constexpr const char* kOwnedText = "OWNED";
    static constexpr float kTextDelaySeconds = 2;

    // The shop's own object (a member may not share the class's name).
    engine::Ref<engine::GameObject> gunShopPanel;
    std::vector<WeaponItem> WeaponUiList;
    engine::Ref<engine::Button> leftButton, rightButton, buyButton, closeButton;
    engine::Ref<engine::Text> buyButtonText, nameText, priceText;
    engine::Ref<engine::Image> itemImage;

    ENGINE_COPYABLE_DECLARED;

private:
    int _currentWeaponNumber = 0;
    WeaponItem _weaponItem;
    ControlHooks _controls;
};

}  // namespace Jov
