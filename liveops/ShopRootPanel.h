#pragma once

#include "core/events/EventHooks.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "ui/framework/ControlHooks.h"
#include "ui/framework/JovPanel.h"
#include "ui/menu/BackHandlerList.h"

namespace engine {
class Button;
class Image;
class PanelGroup;
class Toggle;
}  // namespace engine

namespace MAVO3::Server::Domain::Models {
template <class T>
struct EconomyBundle;
template <class T>
struct EconomyItem;
struct EconomyCash;
struct EconomyCharacter;
struct EconomyDiamond;
struct IEconomyItem;
}  // namespace MAVO3::Server::Domain::Models

namespace Jov {

// The shop screen of the menu: it switches between its tabs, hands a chosen entry to the shop's purchase
// handler, and leads back to the main menu.
//
// The tab to open on is the one reopen operation kept on UIMenu.ShowShopPanel: diamonds as the shop comes in,
// the tab last chosen while it is open (so a pop-up closed over the shop gives that tab back). Everything the
// screen adds to the bus, its controls and the back key goes again when it is switched off, the reopen
// operation included, so each visit starts afresh on diamonds.
class ShopRootPanel : public JovPanel {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    // Tabs.
    void ShowDiamondPanel();
    void ShowCashPanel();
    void ShowBundlePanel();
    void ShowBoostPanel();
    void ShowCharacterPanel();
    // Reopen operations.
    void ShowShopPanel();
    void ShowShopPanelDiamond();
    void ShowShopPanelCash();
    void ShowShopPanelBundle();
    void ShowShopPanelBoosts();
    void ShowShopPanelCharacter();
    // The back key: only while the shop can be seen.
    void BackButtonClick();
    // The back button: the main menu again, with its return target.
    void BackToMainMenu();

    static constexpr float kMainMenuFadeSeconds = 0.5f;

    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::Toggle> diamondToggle, cashToggle;
    engine::Ref<engine::PanelGroup> diamondPanel, cashPanel, basePopUpPanel, buyPopUpPanel;
    engine::Ref<engine::Image> diamondBackground, cashBackground;
    engine::Ref<engine::GameObject> diamondBackgroundParticle, cashBackgroundParticle;
    engine::Ref<engine::Image> diamondToggleBackground, cashToggleBackground;
    engine::Ref<engine::GameObject> diamondToggleActive, cashToggleActive;
    // The layout's: no code of the shop reads them.
    engine::Ref<engine::Image> bundleBackground, boostBackground, characterBackground;
    engine::Ref<engine::GameObject> bundleBackgroundParticle, boostBackgroundParticle, characterBackgroundParticle;
    engine::Ref<engine::Button> restorePurchaseButton;
    engine::Ref<engine::Toggle> boostToggle, bundleToggle, characterToggle;
    engine::Ref<engine::GameObject> diamondTogglePassive, cashTogglePassive, bundleTogglePassive, exclusiveTogglePassive,
        characterTogglePassive;

    ENGINE_COPYABLE_DECLARED;

private:
    using Reopen = void (ShopRootPanel::*)();

    // Takes this shop's reopen operation off ShowShopPanel and puts `reopen` there instead (none: nothing).
    void SetReopen(Reopen reopen);
    void ShowPanel(const engine::Ref<engine::PanelGroup>& group, const engine::Ref<engine::Image>& background);
    void SetBackground(const engine::Ref<engine::Image>& background);
    // Which toggle shines: the diamond one, the cash one, or neither.
    void ShineToggles(bool diamond, bool cash);
    enum class Shining { None, Diamond, Cash };
    // A tab chosen: the click sound, its reopen operation, its content group and background when it has them,
    // the character button told, and the toggles' shine.
    void SwitchTab(Reopen reopen, const engine::Ref<engine::PanelGroup>* group, const engine::Ref<engine::Image>* background,
                   Shining shining, bool previousCharacter);

    void OnDiamondToggle(bool on);
    void OnCashToggle(bool on);

    void ForwardDiamond(MAVO3::Server::Domain::Models::EconomyBundle<MAVO3::Server::Domain::Models::EconomyDiamond>& entry);
    void ForwardCash(MAVO3::Server::Domain::Models::EconomyBundle<MAVO3::Server::Domain::Models::EconomyCash>& entry);
    void ForwardBundle(MAVO3::Server::Domain::Models::EconomyBundle<MAVO3::Server::Domain::Models::IEconomyItem>& entry);
    void ForwardBoost(MAVO3::Server::Domain::Models::EconomyItem<MAVO3::Server::Domain::Models::IEconomyItem>& entry);
    void ForwardCharacter(MAVO3::Server::Domain::Models::EconomyItem<MAVO3::Server::Domain::Models::EconomyCharacter>& entry);

    Reopen _reopen = nullptr;
    EventHooks _hooks;
    ControlHooks _controls;
    BackKeyHooks _backKey;
};

}  // namespace Jov
