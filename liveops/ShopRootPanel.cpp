/*
 * Runs the shop screen with its diamond and cash tabs. A toggle raises its tab's show event, and
 * that event leads to SwitchTab, which shows the tab and stores the operation the next
 * ShowShopPanel event is to run while the shop stays enabled. SetReopen keeps at most one such
 * operation on the event. The pop-up events are passed on under a second set of event names, and
 * BackToMainMenu restores the menu before it switches the shop off.
 */
#include "liveops/ShopRootPanel.h"

#include <string>

#include "core/events/groups/UIMenu.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/Toggle.h"
#include "platform/uieffects/UIShiny.h"
#include "ui/framework/GroupFade.h"
#include "ui/framework/PanelActivator.h"
#include "ui/menu/MainMenuPanel.h"
#include "ui/menu/TopBarWithProfilePanel.h"
#include "ui/menu/UIManagerMenu.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;
namespace Menu = Events::UIMenu;

ENGINE_COPYABLE_DEFINE(ShopRootPanel, JovPanel, backButton, diamondToggle, cashToggle, diamondPanel, cashPanel,
                       basePopUpPanel, buyPopUpPanel, diamondBackground, cashBackground, diamondBackgroundParticle,
                       cashBackgroundParticle, diamondToggleBackground, cashToggleBackground, diamondToggleActive,
                       cashToggleActive, bundleBackground, boostBackground, characterBackground,
                       bundleBackgroundParticle, boostBackgroundParticle, characterBackgroundParticle,
                       restorePurchaseButton, boostToggle, bundleToggle, characterToggle, diamondTogglePassive,
                       cashTogglePassive, bundleTogglePassive, exclusiveTogglePassive, characterTogglePassive);

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

void SetActive(const engine::Ref<engine::Image>& image, bool on) {
    if (image) image->gameObject().SetActive(on);
}

void Shine(const engine::Ref<engine::Image>& background, bool on) {
    // A background that is unset or carries no effect is left as it is.
    auto* shine = background ? background->gameObject().Get<platform::uieffects::UIShiny>() : nullptr;
    if (!shine) return;
    if (on) {
        // Set before Play, so the shine repeats until Stop is called for this toggle.
        shine->loop = true;
        shine->Play();
    } else {
        shine->Stop();
    }
}

}  // namespace

void ShopRootPanel::OnEnabled() {
    // Each enable starts with the plain opening, which shows diamonds, until a tab is chosen and
    // stores its own operation.
    SetReopen(&ShopRootPanel::ShowShopPanel);
    _hooks.Add(Menu::ShowDiamondPanel, {this, &ShopRootPanel::ShowDiamondPanel});
    _hooks.Add(Menu::ShowCashPanel, {this, &ShopRootPanel::ShowCashPanel});
    _hooks.Add(Menu::SetDiamondPanelToggle, {this, &ShopRootPanel::ShowShopPanelDiamond});
    _hooks.Add(Menu::SetCashPanelToggle, {this, &ShopRootPanel::ShowShopPanelCash});
    _hooks.Add(Menu::ShowBuyProductPopUpDiamond, {this, &ShopRootPanel::ForwardDiamond});
    _hooks.Add(Menu::ShowBuyProductPopUpCash, {this, &ShopRootPanel::ForwardCash});
    _hooks.Add(Menu::ShowBuyProductPopUpBundle, {this, &ShopRootPanel::ForwardBundle});
    _hooks.Add(Menu::ShowBuyProductPopUpBoost, {this, &ShopRootPanel::ForwardBoost});
    _hooks.Add(Menu::ShowBuyProductPopUpCharacter, {this, &ShopRootPanel::ForwardCharacter});
    _controls.Changed(diamondToggle, {this, &ShopRootPanel::OnDiamondToggle});
    _controls.Changed(cashToggle, {this, &ShopRootPanel::OnCashToggle});
    _controls.Click(backButton, {this, &ShopRootPanel::BackToMainMenu});
    _backKey.Add(UIManagerMenu::OnEscapeButton, {this, &ShopRootPanel::BackButtonClick});
}

void ShopRootPanel::OnDisabled() {
    // This handler is put on the event directly and not through _hooks, so RemoveAll below would
    // leave it behind.
    SetReopen(nullptr);
    _hooks.RemoveAll();
    _controls.RemoveAll();
    _backKey.RemoveAll();
}

void ShopRootPanel::SetReopen(Reopen reopen) {
    // Only ever one is on the event, so taking off the one kept takes off every one of this shop's.
    if (_reopen) Menu::ShowShopPanel -= Handler<>(this, _reopen);
    // Kept so that the next call knows what to take off: after the cash tab is chosen it holds
    // ShowShopPanelCash, and choosing diamonds removes that before adding ShowShopPanelDiamond.
    // Null leaves the shop without a handler on the event.
    _reopen = reopen;
    if (reopen) Menu::ShowShopPanel += Handler<>(this, reopen);
}

// ---- tabs ----

void ShopRootPanel::ShowPanel(const engine::Ref<engine::PanelGroup>& group, const engine::Ref<engine::Image>& background) {
    // Both pop-up groups are closed along with the tabs, so a tab change also puts away an open
    // pop-up.
    for (const auto* each : {&diamondPanel, &cashPanel, &basePopUpPanel, &buyPopUpPanel}) PanelActivator::DeActivePanel(*each);
    PanelActivator::ActivePanel(group);
    SetBackground(background);
}

void ShopRootPanel::SetBackground(const engine::Ref<engine::Image>& background) {
    SetActive(diamondBackground, false);
    SetActive(cashBackground, false);
    // The test for an empty reference comes first: without it, clearing the background would match
    // a cashBackground the layout left unset and switch its particles on.
    SetActive(cashBackgroundParticle, background && background == cashBackground);
    SetActive(diamondBackgroundParticle, background && background == diamondBackground);
    // An empty reference leaves both backgrounds and their particles off, which is how
    // BackToMainMenu clears them.
    if (background) SetActive(background, true);
}

void ShopRootPanel::ShineToggles(bool diamond, bool cash) {
    // While the shop is not shown, neither shine is started or stopped.
    if (!gameObject().activeInHierarchy()) return;
    Shine(diamondToggleBackground, diamond);
    Shine(cashToggleBackground, cash);
}

void ShopRootPanel::SwitchTab(Reopen reopen, const engine::Ref<engine::PanelGroup>* group,
                              const engine::Ref<engine::Image>* background, Shining shining, bool previousCharacter) {
    Menu::ButtonClick.Call();
    SetReopen(reopen);
    // The two pointers are given together or not at all. Without them the groups and the
    // background stay as the previous tab left them.
    if (group) ShowPanel(*group, *background);
    if (previousCharacter) Menu::SetPreviousCharacterButton.Call();
    // At most one of the two is true, so the shine leaves the old toggle as it reaches the new
    // one, and None stops both.
    ShineToggles(shining == Shining::Diamond, shining == Shining::Cash);
}

void ShopRootPanel::ShowDiamondPanel() {
    SwitchTab(&ShopRootPanel::ShowShopPanelDiamond, &diamondPanel, &diamondBackground, Shining::Diamond, true);
}
void ShopRootPanel::ShowCashPanel() {
    SwitchTab(&ShopRootPanel::ShowShopPanelCash, &cashPanel, &cashBackground, Shining::Cash, true);
}
// The bundle, boost and character tabs give no group, so they only raise events, stop the shines
// and store an operation that writes a log line.
void ShopRootPanel::ShowBundlePanel() { SwitchTab(&ShopRootPanel::ShowShopPanelBundle, nullptr, nullptr, Shining::None, true); }
void ShopRootPanel::ShowBoostPanel() { SwitchTab(&ShopRootPanel::ShowShopPanelBoosts, nullptr, nullptr, Shining::None, true); }
void ShopRootPanel::ShowCharacterPanel() {
    // False leaves out the previous-character event, which the other four tabs raise.
    SwitchTab(&ShopRootPanel::ShowShopPanelCharacter, nullptr, nullptr, Shining::None, false);
}

void ShopRootPanel::OnDiamondToggle(bool on) {
    // Only switching on counts, so a tab change that flips both toggles raises one show event and
    // not two.
    if (on) Menu::ShowDiamondPanel.Call();
}

void ShopRootPanel::OnCashToggle(bool on) {
    if (on) Menu::ShowCashPanel.Call();
}

// ---- reopen operations ----

void ShopRootPanel::ShowShopPanel() {
    // Through SwitchTab this replaces the handler on ShowShopPanel, the very event that may be
    // running this method, so that event has to allow changes to its handlers during a call.
    Menu::ShowDiamondPanel.Call();
    // The toggles follow the tab shown, quietly: a cash toggle left on from the last visit would otherwise take
    // no tap, and the cash tab could not be chosen again without going through diamonds first.
    if (diamondToggle) diamondToggle->SetWithoutNotify(true);
    // The toggle was set quietly, so the two active marks are put right by hand.
    SetActive(diamondToggleActive, true);
    SetActive(cashToggleActive, false);
}

void ShopRootPanel::ShowShopPanelDiamond() {
    engine::Log::Info("ShowShopPanelDiamond");
    ShowPanel(diamondPanel, diamondBackground);
    // The plain setter, unlike the quiet one in ShowShopPanel: a change to on is meant to reach
    // OnDiamondToggle, which raises the diamond show event and so brings in the shine as well.
    if (diamondToggle) diamondToggle->setOn(true);
}

void ShopRootPanel::ShowShopPanelCash() {
    engine::Log::Info("ShowShopPanelCash");
    ShowPanel(cashPanel, cashBackground);
    if (cashToggle) cashToggle->setOn(true);
}

void ShopRootPanel::ShowShopPanelBundle() { engine::Log::Info("ShowShopPanelBundle"); }
void ShopRootPanel::ShowShopPanelBoosts() { engine::Log::Info("ShowShopPanelBoosts"); }
void ShopRootPanel::ShowShopPanelCharacter() { engine::Log::Info("ShowShopPanelCharacter"); }

// ---- the pop-up events, handed to the shop's purchase handler ----

void ShopRootPanel::ForwardDiamond(M::EconomyBundle<M::EconomyDiamond>& entry) { Menu::SetBuyProductPopUpDiamond.Call(entry); }
void ShopRootPanel::ForwardCash(M::EconomyBundle<M::EconomyCash>& entry) { Menu::SetBuyProductPopUpCash.Call(entry); }
void ShopRootPanel::ForwardBundle(M::EconomyBundle<M::IEconomyItem>& entry) { Menu::SetBuyProductPopUpBundle.Call(entry); }
void ShopRootPanel::ForwardBoost(M::EconomyItem<M::IEconomyItem>& entry) { Menu::SetBuyProductPopUpBoost.Call(entry); }
void ShopRootPanel::ForwardCharacter(M::EconomyItem<M::EconomyCharacter>& entry) {
    Menu::SetBuyProductPopUpCharacter.Call(entry);
}

// ---- leaving ----

void ShopRootPanel::BackButtonClick() {
    // The shop can be faded out and still be enabled; without this test the back key would then
    // run the whole return to the main menu from another screen.
    if (!canvasGroup || canvasGroup->opacity() == 0) return;
    BackToMainMenu();
}

void ShopRootPanel::BackToMainMenu() {
    // Either may be absent. Each step tests the one it needs, so the shop closes even without a
    // menu.
    UIManagerMenu* menu = UIManagerMenu::Instance.get();
    MainMenuPanel* mainMenu = MainMenuPanel::Instance.get();
    if (menu && menu->carLockedParent) menu->carLockedParent->SetActive(menu->activeLocked);
    SetReopen(nullptr);
    SetBackground({});
    // Whichever tab was stored, a show event from here on opens diamonds. This lasts until
    // OnDisabled takes the handler off; the next enable begins with ShowShopPanel again.
    SetReopen(&ShopRootPanel::ShowShopPanelDiamond);
    Menu::SetPreviousCharacterButton.Call();
    if (menu && menu->mainParent) {
        const engine::Ref<engine::PanelGroup> group(menu->mainParent->Get<engine::PanelGroup>());
        // Made transparent before it is switched on, so the fade starts from nothing and the menu
        // does not flash up at full strength first.
        if (group) group->setOpacity(0);
        menu->mainParent->SetActive(true);
        if (group) GroupFade::To(group, 1, kMainMenuFadeSeconds);
    }
    if (menu) menu->BloomEffect();
    UIManagerMenu::EnableMainCameras(true);
    PanelActivator::DeActivePanel(canvasGroup);
    if (menu) {
        const std::string& first = menu->firstLockedPanel;
        // These three screens get the back key again. With "upgrade" in firstLockedPanel,
        // lastPanel becomes "upgrade" and lastLockedPanel is kept; with another name, lastPanel
        // becomes "mainMenu" and lastLockedPanel is cleared.
        if (first == "customize" || first == "upgrade" || first == "avatar") {
            menu->lastPanel = first;
        } else {
            menu->lastPanel = "mainMenu";
            menu->lastLockedPanel.clear();
        }
        // True only after the else branch above, as none of the three names is "mainMenu"; a
        // return to one of those screens leaves the profile button and currentPanel alone.
        if (menu->lastPanel == "mainMenu") {
            if (menu->topBarWithProfile && menu->topBarWithProfile->profileButton)
                menu->topBarWithProfile->profileButton->gameObject().SetActive(true);
            if (mainMenu) mainMenu->currentPanel = MainMenuPanel::kMainMenu;
        }
        if (menu->topBarWithProfile) menu->topBarWithProfile->ShowTopBar();
    }
    // Comes after the steps that use the shop's own members, since it switches off the object the
    // shop sits on. The line below needs only the pointer taken at the start.
    gameObject().SetActive(false);
    if (mainMenu) mainMenu->lastPanel2 = "main";
}

}  // namespace Jov
