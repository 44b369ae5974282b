/*
 * Builds the two halves of the weapon shop: a trigger in the world with an icon above it, and a
 * panel on the canvas with its widgets wired to a GunShopPanel. One weapon table feeds both the
 * panel's list and the picture names under "Weapons/", so a weapon added there appears in both.
 * The panel stays off after building and is handed to the gameplay UI manager, while the trigger
 * is switched on as soon as it is complete.
 */
#include "content/scenes/GameSceneGunShop.h"

#include <memory>
#include <string>

#include "content/scenes/MenuPictures.h"
#include "content/scenes/MenuWidgets.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/resources/BuiltIn.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "liveops/ShopIconSpawner.h"
#include "liveops/ShopTriggerProperties.h"
#include "ui/gameplay/GunShopPanel.h"
#include "ui/gameplay/UIManagerGamePlay.h"

namespace content {

namespace {

using engine::GameObject;
using menu_widgets::Decoration;
using menu_widgets::PageButton;
using menu_widgets::Placed;
using menu_widgets::TextAt;

// The seed's weapons in the order the shop offers them, with their places in the character's weapon kit.
const Jov::WeaponItem kWeapons[] = {
    {"Pistol", 5000, 1},
    {"Revolver", 8000, 2},
    {"Shotgun", 15000, 3},
    {"Rifle", 25000, 4},
};

// A picture that already loads under its path is kept, so building the shop again replaces
// nothing. The others get a sprite with a name but no texture and an empty rectangle.
void RegisterWeaponPictures() {
    for (const Jov::WeaponItem& weapon : kWeapons) {
        const std::string path = "Weapons/" + weapon.Name;
        if (engine::BuiltIn::Load<engine::Sprite>(path)) continue;
        // The factory keeps its own copy of the name and so does not depend on the loop's
        // reference.
        engine::BuiltIn::Register<engine::Sprite>(
            path, [name = weapon.Name] { return std::make_unique<engine::Sprite>(name, nullptr, engine::Rect{}); });
    }
}

// Its icon above the shop's door.
GameObject* BuildGunShopIcon() { return GameObject::Create("GunShopIcon"); }

}  // namespace

void BuildGunShopSpot(engine::Scene& scene) {
    const std::string icon = std::string(Jov::ShopIconSpawner::kFolder) + "GunShopIcon";
    // Registered once, and before the spawner that asks for it by name goes live.
    if (!engine::BuiltIn::Load<engine::Template>(icon)) engine::BuiltIn::RegisterTemplate(icon, &BuildGunShopIcon);
    GameObject* spot = scene.CreateRoot("GunShop");
    // Off while it is put together, so that the spawner already has its icon name when the spot is
    // switched on at the end.
    spot->SetActive(false);
    spot->setTag("GunShop");
    spot->transform().setPosition({-150, 0, -150});
    auto* box = spot->Add<engine::BoxCollider>();
    box->trigger = true;
    box->size = {6, 4, 6};
    spot->Add<Jov::ShopTriggerProperties>();
    GameObject* iconSpot = GameObject::Create("ShopIcon", spot);
    iconSpot->transform().setLocalPosition({0, 4, 0});
    iconSpot->Add<Jov::ShopIconSpawner>()->iconNameToSpawn = "GunShopIcon";
    spot->SetActive(true);
}

void BuildGunShop(Jov::UIManagerGamePlay& ui, GameObject* canvas) {
    RegisterWeaponPictures();
    GameObject* shop = Placed("GunShopPanel", canvas, {0, 0}, {1000, 700});
    // The shop's own card takes the presses that miss its buttons, so none reaches the HUD below.
    shop->Add<engine::Image>();
    // Switched off before the panel script is added, so the script's fields are filled while the
    // shop is hidden.
    shop->SetActive(false);
    auto* panel = shop->Add<Jov::GunShopPanel>();
    panel->gunShopPanel = shop;
    // The panel gets its own copy of the table, in the table's order.
    panel->WeaponUiList.assign(std::begin(kWeapons), std::end(kWeapons));
    panel->itemImage = Decoration("ItemImage", shop, {0, 100}, {400, 300});
    panel->nameText = TextAt("NameText", shop, {0, 290});
    panel->priceText = TextAt("PriceText", shop, {0, -90});
    panel->leftButton = PageButton("LeftButton", shop, {-400, 100}, {120, 120});
    panel->rightButton = PageButton("RightButton", shop, {400, 100}, {120, 120});
    panel->buyButton = PageButton("BuyButton", shop, {0, -220}, {300, 100});
    // The text hangs under the buy button, so the button has to be made first.
    panel->buyButtonText = TextAt("BuyButtonText", &panel->buyButton->gameObject(), {0, 0}, Jov::GunShopPanel::kBuyText);
    panel->closeButton = PageButton("CloseButton", shop, {430, 280}, {100, 100});
    ui.GunShopPanel = shop;
}

}  // namespace content
