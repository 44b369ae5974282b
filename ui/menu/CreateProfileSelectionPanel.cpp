/*
 * Runs the hub of choices that ends in the creation of a profile. The show events switch to the
 * base page and read the general profile to mark what is chosen; a choice button switches to its
 * own page and announces it, and the picks come back as events that are written into the same
 * profile. A pick changes only the profile, so the hub's marks and images follow when the base
 * page is next shown. The create button is ruled from two places: OnFrame decides whether it is
 * visible, SetCreateProfileSelectionPanel whether it can be pressed.
 */
#include "ui/menu/CreateProfileSelectionPanel.h"

#include <memory>

#include "backend/PlayFabManager.h"
#include "core/events/groups/UIInitialize.h"
#include "core/events/groups/UITutorial.h"
#include "engine/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RawImage.h"
#include "models/profile/ProfileGeneral.h"
#include "presentation/TutorialRenderManager.h"
#include "ui/framework/ButtonObjectSelector.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/UIManager.h"
#include "ui/menu/SelectionLook.h"
#include "ui/menu/StartupScene.h"
#include "ui/framework/SubPanelFade.h"
#include "ui/menu/TrucksSelectionPanel.h"

namespace Jov {

using screen_parts::SetActive;

ENGINE_COPYABLE_DEFINE(CreateProfileSelectionPanel, engine::Component, backgroundImage, createButtonFilter,
                       createButton, renderTextureImage, createButtonEffect, selectCharacterUnselected,
                       selectCharacterSelected, characterImageField, characterImageFilter, characterImage,
                       selectCharacterButton, selectTruckUnselected, selectTruckSelected, truckImageField,
                       truckImageFilter, truckImage, selectTruckButton, selectCompanyLogoUnselected,
                       selectCompanyLogoSelected, companyLogoImageField, companyLogoImageFilter, companyLogoImage,
                       selectCompanyLogoButton, basePanel, selectCharacterPanel, selectTruckPanel,
                       selectCompanyLogoPanel, activeCanvasGroup, _trucksSelectionPanel, _previewShown);

namespace M = MAVO3::Server::Domain::Models;

namespace {

// The profile under creation, made on first use; null only when there is no backend client. The
// client's slot keeps the ownership, so the pointer is meant for use within the calling method.
M::ProfileGeneral* General() {
    if (!PlayFabManager::Instance) return nullptr;
    auto& general = PlayFabManager::Instance->pfProfile.profileGeneral;
    if (!general) general = std::make_shared<M::ProfileGeneral>();
    return general.get();
}

// An id that is set but empty counts as not chosen.
bool Chosen(const M::Text& id) { return id && !id->empty(); }

// One column of the hub: the layout for not chosen and chosen, the dimming, and the tint of the image field.
void MarkChoice(const engine::Ref<engine::GameObject>& unselected, const engine::Ref<engine::GameObject>& selected,
                engine::Image* field, engine::Image* filter, bool state) {
    SetActive(unselected, !state);
    SetActive(selected, state);
    if (filter) filter->gameObject().SetActive(!state);
    engine::Color tint;
    // If the colour text does not parse, the field keeps the colour it has.
    if (field &&
        engine::Color::TryParseHtmlString(
            state ? CreateProfileSelectionPanel::kChosenTint : CreateProfileSelectionPanel::kUnchosenTint, tint))
        field->setColor(tint);
}

}  // namespace

void CreateProfileSelectionPanel::OnEnabled() {
    _hooks.Add(Events::UIInitialize::ShowCreateProfileSelectionPanel,
               {this, &CreateProfileSelectionPanel::OnShowCreateProfileSelectionPanel});
    _hooks.Add(Events::UIInitialize::ShowCreateProfileSelectionBasePanel,
               {this, &CreateProfileSelectionPanel::OnShowCreateProfileSelectionBasePanel});
    _hooks.Add(Events::UIInitialize::CharacterSelected, {this, &CreateProfileSelectionPanel::OnCharacterSelected});
    _hooks.Add(Events::UIInitialize::TruckSelected, {this, &CreateProfileSelectionPanel::OnTruckSelected});
    _controls.Click(selectCharacterButton, {this, &CreateProfileSelectionPanel::OnSelectCharacter});
    _controls.Click(selectTruckButton, {this, &CreateProfileSelectionPanel::OnSelectTruck});
    _controls.Click(selectCompanyLogoButton, {this, &CreateProfileSelectionPanel::OnSelectCompanyLogo});
    _controls.Click(createButton, {this, &CreateProfileSelectionPanel::OnCreate});
}

void CreateProfileSelectionPanel::OnDisabled() {
    _hooks.RemoveAll();
    _controls.RemoveAll();
}

void CreateProfileSelectionPanel::OnStarted() {
    // Hidden until OnFrame has looked at the owned trucks and the chosen one.
    if (createButton) createButton->gameObject().SetActive(false);
}

// The create button shows unless a store-priced truck is chosen and not yet bought; a player who owns a truck
// already has nothing to choose there.
void CreateProfileSelectionPanel::OnFrame() {
    ShowPreviewOnceReady();
    if (!createButton || !PlayFabManager::Instance) return;
    const auto& owned = PlayFabManager::Instance->pfInventory.truckList;
    // Repeated each frame while a truck is owned, so the truck button is locked again even after
    // OnSelectCharacter has freed it.
    if (!owned.empty()) {
        createButton->gameObject().SetActive(true);
        if (selectTruckButton) selectTruckButton->setInteractable(false);
        return;
    }
    // Without a truck list there is nothing known to wait for, and the button shows.
    const bool waitsForPurchase = _trucksSelectionPanel && _trucksSelectionPanel->ChosenTruckIsRealMoney();
    createButton->gameObject().SetActive(!waitsForPurchase);
}

// The showroom that draws the preview may come up after the hub.
void CreateProfileSelectionPanel::ShowPreviewOnceReady() {
    // The flag makes this a one-time step; until the showroom exists each frame simply tries
    // again.
    if (_previewShown || !TutorialRenderManager::Instance) return;
    _previewShown = true;
    if (renderTextureImage) renderTextureImage->setRenderTexture(TutorialRenderManager::Instance->renderTexture.get());
}

void CreateProfileSelectionPanel::ShowPanelWithFade(const engine::Ref<engine::PanelGroup>& group) {
    // A count and not a flag, because switches can overlap: two begun close together raise it to
    // 2, and SwitchUnderWay stays true until both have called back.
    ++_switchesUnderWay;
    // The callback can come after the panel is gone, so it holds a reference it can test instead
    // of the bare pointer.
    const engine::Ref<CreateProfileSelectionPanel> self(this);
    SubPanelFade::Switch(this, group, [self] {
        if (self) --self->_switchesUnderWay;
    });
}

// Works on activeCanvasGroup and is not counted as a switch, so SwitchUnderWay does not cover it.
void CreateProfileSelectionPanel::HidePanelWithFade(std::function<void()> onComplete) {
    SubPanelFade::Hide(activeCanvasGroup, std::move(onComplete));
}

// Brings the hub in line with the profile. A column is only turned to chosen here; one without a
// choice keeps the look it has.
void CreateProfileSelectionPanel::SetCreateProfileSelectionPanel() {
    const M::ProfileGeneral* general = General();
    const bool character = general && Chosen(general->CharacterId);
    const bool truck = general && Chosen(general->FavoriteTuckId);
    if (character) {
        SetSelectCharacter(true);
        if (UIManager::Instance && characterImage)
            UIManager::Instance->SetImageSpriteAsync(*general->CharacterId, characterImage.get());
    }
    if (truck) {
        SetSelectTruck(true);
        if (UIManager::Instance && truckImage)
            UIManager::Instance->SetImageSpriteAsync(*general->FavoriteTuckId, truckImage.get());
    }
    auto* selector = createButton ? createButton->gameObject().Get<ButtonObjectSelector>() : nullptr;
    // Character and truck are both needed, the company logo is not. With a character but no truck
    // the filter stays over the create button and it cannot be pressed.
    const bool ready = character && truck;
    if (createButtonFilter) createButtonFilter->gameObject().SetActive(!ready);
    if (createButton) createButton->setInteractable(ready);
    if (selector) selector->setEnabled(ready);
    // The shine and the tutorial step belong to a hub that is ready for creation, so they are
    // skipped until then.
    if (!ready) return;
    SelectionLook::LoopShine(createButtonEffect.get());
    Events::UITutorial::ShowTutorialCreateProfileSelectionPanel.Call();
}

void CreateProfileSelectionPanel::SetSelectCharacter(bool state) {
    MarkChoice(selectCharacterUnselected, selectCharacterSelected, characterImageField.get(),
               characterImageFilter.get(), state);
}

void CreateProfileSelectionPanel::SetSelectTruck(bool state) {
    MarkChoice(selectTruckUnselected, selectTruckSelected, truckImageField.get(), truckImageFilter.get(), state);
}

void CreateProfileSelectionPanel::SetSelectCompanyLogo(bool state) {
    MarkChoice(selectCompanyLogoUnselected, selectCompanyLogoSelected, companyLogoImageField.get(),
               companyLogoImageFilter.get(), state);
}

// From the start the choices are made in order: character, then truck, then company logo.
void CreateProfileSelectionPanel::OnShowCreateProfileSelectionPanel() {
    ShowPanelWithFade(basePanel);
    // CreateProfilePanel writes a default character and truck into the profile when it is shown,
    // so after it the hub can come up with both marked and the create button usable.
    SetCreateProfileSelectionPanel();
    Events::UITutorial::StartCreateProfileSelectCharacterButtonAnimation.Call();
    // Opening a page frees the next button, whether or not anything is picked there:
    // OnSelectCharacter frees the truck button and OnSelectTruck the logo button. These locks come
    // after the marks are set and do not depend on them.
    if (selectTruckButton) selectTruckButton->setInteractable(false);
    if (selectCompanyLogoButton) selectCompanyLogoButton->setInteractable(false);
}

// The way back to the hub from a page. Unlike the start above, it leaves the truck and logo
// buttons as they are, so steps already freed stay free.
void CreateProfileSelectionPanel::OnShowCreateProfileSelectionBasePanel() {
    ShowPanelWithFade(basePanel);
    SetCreateProfileSelectionPanel();
}

void CreateProfileSelectionPanel::OnCharacterSelected(const std::string& itemId) {
    if (M::ProfileGeneral* general = General()) general->CharacterId = itemId;
}

// A truck the start list does not offer is not a choice (the list ignores it too).
void CreateProfileSelectionPanel::OnTruckSelected(const std::string& itemId) {
    // With no truck list set, the id is taken unchecked.
    if (_trucksSelectionPanel && !_trucksSelectionPanel->Lists(itemId)) return;
    if (M::ProfileGeneral* general = General()) general->FavoriteTuckId = itemId;
}

void CreateProfileSelectionPanel::OnSelectCharacter() {
    ShowPanelWithFade(selectCharacterPanel);
    Events::UIInitialize::ShowCharacterSelectionPanel.Call();
    Events::UITutorial::StopCreateProfileSelectCharacterButtonAnimation.Call();
    // For a player who already owns a truck, OnFrame takes this back.
    if (selectTruckButton) selectTruckButton->setInteractable(true);
}

void CreateProfileSelectionPanel::OnSelectTruck() {
    ShowPanelWithFade(selectTruckPanel);
    Events::UIInitialize::ShowTruckSelectionPanel.Call();
    Events::UITutorial::StopCreateProfileSelectTruckButtonAnimation.Call();
    if (selectCompanyLogoButton) selectCompanyLogoButton->setInteractable(true);
}

// Last in the order, so there is no further button to free.
void CreateProfileSelectionPanel::OnSelectCompanyLogo() {
    ShowPanelWithFade(selectCompanyLogoPanel);
    Events::UIInitialize::ShowCompanyLogoSelectionPanel.Call();
    Events::UITutorial::StopCreateProfileSelectCompanyLogoButtonAnimation.Call();
}

void CreateProfileSelectionPanel::OnCreate() {
    // The same two events in the same order as the confirm of CreateProfilePanel. The name is not
    // checked again here, as OpenSelection has checked it before raising the event that shows this
    // hub.
    if (!InStartupScene()) return;
    Events::UITutorial::CloseTutorialCreateProfileSelectionPanel.Call();
    Events::UIInitialize::CreateProfile.Call();
}

}  // namespace Jov
