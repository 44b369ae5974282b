#pragma once

#include <vector>

#include "core/events/Event.h"
#include "core/events/EventHooks.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "models/Nullable.h"
#include "ui/framework/ControlHooks.h"
#include "ui/framework/JovPanel.h"
#include "ui/menu/BackHandlerList.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace MAVO3::Server::Domain::Models {
struct InventoryTruck;
struct InventoryTruckData;
struct TruckUpgradeRule;
struct UpgradePrice;
}  // namespace MAVO3::Server::Domain::Models

namespace Jov {

class InfoPanel;
class JovUIButton;

// The upgrade screen: six rows (engine, turbo, tyres, gearbox, suspension, fuel tank) that raise the selected
// truck's performance one level at a time. Each row shows its level as a number and as five bar segments, the
// price of the next level or the maximum label, and its upgrade button. The screen keeps no state: every drawing
// reads the backend client's caches again.
//
// A press buys the level the row shows: the price entry whose level is the current level plus one, checked
// against the balance of that entry's own currency. A row with no such entry offers no button. The check is a
// convenience only; the backend charges the title content's price itself.
//
// The fuel-tank row raises the truck's nitro level (its event, cloud function and upgrade kind keep the names
// "FuelTank" and "Nitro" both). It is for pro-pack owners: for the others its button opens the pro-pack offer.
//
// The back button and the device back key give the main menu back, only while the upgrade screen is the one
// open (the menu's current or first locked panel is "upgrade").
class MyTrucksUpgradePanel : public JovPanel {
public:
    static constexpr float kMainMenuFadeSeconds = 0.5f;
    static constexpr int kBarSegments = 5;
    static constexpr const char* kPriceFormat = "#,##0,K";

    // One row as the screen draws it: the truck's level field, the rule's maximum and price list, the event a
    // press raises and the row's seven parts.
    struct Row {
        const char* name;
        int MAVO3::Server::Domain::Models::InventoryTruckData::*level;
        int MAVO3::Server::Domain::Models::TruckUpgradeRule::*maximum;
        MAVO3::Server::Domain::Models::List<MAVO3::Server::Domain::Models::Shared<MAVO3::Server::Domain::Models::UpgradePrice>>
            MAVO3::Server::Domain::Models::TruckUpgradeRule::*prices;
        Event<>* upgradeEvent;
        engine::Ref<engine::Button> MyTrucksUpgradePanel::*upButton;
        engine::Ref<engine::Text> MyTrucksUpgradePanel::*levelValueText;
        engine::Ref<engine::Text> MyTrucksUpgradePanel::*priceText;
        engine::Ref<engine::Image> MyTrucksUpgradePanel::*priceImage;
        engine::Ref<engine::Text> MyTrucksUpgradePanel::*upgradeText;
        engine::Ref<engine::Text> MyTrucksUpgradePanel::*maxText;
        std::vector<engine::Ref<engine::Image>> MyTrucksUpgradePanel::*levelBar;
    };
    // In drawing order: engine, turbo, tire, gearbox, suspension, fuel tank.
    static const std::vector<Row>& Rows();

    void OnEnabled() override;
    void OnDisabled() override;

    void ShowMyTrucksUpgradePanel();
    void SetMyTrucksUpgradePanel();
    void CheckProPack();
    // Segments 0 to 4 dark, then 0 to level - 1 lit.
    static void ChangeBarStatus(int level, const std::vector<engine::Ref<engine::Image>>& bar);
    void UpgradeEngine();
    void UpgradeTurbo();
    void UpgradeTire();
    void UpgradeGearbox();
    void UpgradeSuspension();
    void UpgradeFuelTank();
    void OnTruckUpgradeInventoryChanged();
    void BackButtonClick();

    // The selected truck, when the player owns it; none otherwise. It lives in the backend client's cache.
    static const MAVO3::Server::Domain::Models::InventoryTruck* SelectedOwnedTruck();
    // The entry of `prices` for level `level`, or none.
    static const MAVO3::Server::Domain::Models::UpgradePrice* PriceOfLevel(
        const MAVO3::Server::Domain::Models::List<MAVO3::Server::Domain::Models::Shared<MAVO3::Server::Domain::Models::UpgradePrice>>& prices,
        int level);

    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::Button> engineUpButton;
    engine::Ref<engine::Text> engineLevelValueText, enginePriceText;
    engine::Ref<engine::Image> enginePriceImage;
    engine::Ref<engine::Text> engineUpgradeText, engineMaxText;
    std::vector<engine::Ref<engine::Image>> engineLevelBar;
    engine::Ref<engine::Button> turboUpButton;
    engine::Ref<engine::Text> turboLevelValueText, turboPriceText;
    engine::Ref<engine::Image> turboPriceImage;
    engine::Ref<engine::Text> turboUpgradeText, turboMaxText;
    std::vector<engine::Ref<engine::Image>> turboLevelBar;
    engine::Ref<engine::Button> tireUpButton;
    engine::Ref<engine::Text> tireLevelValueText, tirePriceText;
    engine::Ref<engine::Image> tirePriceImage;
    engine::Ref<engine::Text> tireUpgradeText, tireMaxText;
    std::vector<engine::Ref<engine::Image>> tireLevelBar;
    engine::Ref<engine::Button> suspensionUpButton;
    engine::Ref<engine::Text> suspensionLevelValueText, suspensionPriceText;
    engine::Ref<engine::Image> suspensionPriceImage;
    engine::Ref<engine::Text> suspensionUpgradeText, suspensionMaxText;
    std::vector<engine::Ref<engine::Image>> suspensionLevelBar;
    engine::Ref<engine::Button> gearboxUpButton;
    engine::Ref<engine::Text> gearboxLevelValueText, gearboxPriceText;
    engine::Ref<engine::Image> gearboxPriceImage;
    engine::Ref<engine::Text> gearboxUpgradeText, gearboxMaxText;
    std::vector<engine::Ref<engine::Image>> gearboxLevelBar;
    engine::Ref<engine::Button> fuelTankUpButton;
    engine::Ref<engine::Text> fuelTankLevelValueText, fuelTankPriceText;
    engine::Ref<engine::Image> fuelTankPriceImage;
    engine::Ref<engine::Text> fuelTankUpgradeText, fuelTankMaxText;
    std::vector<engine::Ref<engine::Image>> fuelTankLevelBar;
    engine::Ref<engine::Button> infoButton;
    engine::Ref<InfoPanel> infoPanel;
    engine::Ref<JovUIButton> nitroButton;
    engine::Ref<engine::GameObject> proVersionOnly;

    ENGINE_COPYABLE_DECLARED;

private:
    // The row's press: the event when the balance of the shown price's currency covers it, the upgrade error
    // when it is short, nothing when the row offers no next level.
    void Upgrade(const Row& row);
    // The fuel-tank press of a player without a pro pack: the pro-pack offer.
    void OpenProPackOffer();

    EventHooks _hooks;
    ControlHooks _controls;
    // The rows' buttons, bound anew at each opening; the fuel-tank button's own binding, which the pro-pack gate
    // replaces.
    ControlHooks _rowButtons;
    ControlHooks _fuelTankButton;
    BackKeyHooks _backKey;
};

}  // namespace Jov
