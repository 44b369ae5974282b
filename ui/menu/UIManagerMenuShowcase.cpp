// The menu showcase around the displayed truck: the drive button's record cards, the bloom flash, browsing the
// catalogue trucks with the arrows, the locked state and price of a truck the player does not own, the paint
// preview, the drive panel and the online button.
#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "backend/PlayFabManager.h"
#include "core/events/groups/UIMenu.h"
#include "core/helpers/NumberFloatManager.h"
#include "engine/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Projector.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "liveops/MediationManager.h"
#include "models/economy/EconomyItem.h"
#include "models/economy/EconomyTruck.h"
#include "models/economy/JovCurrency.h"
#include "models/inventory/InventoryTruck.h"
#include "models/profile/PlayerPrefsData.h"
#include "models/profile/ProfileGame.h"
#include "models/profile/ProfileGeneral.h"
#include "platform/postfx/Blur.h"
#include "platform/postfx/PostEffect.h"
#include "presentation/CameraManager.h"
#include "truck/LightsController.h"
#include "truck/TruckProperties.h"
#include "ui/framework/GroupFade.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/UIManager.h"
#include "ui/garage/MyTrucksCustomizePaintPanel.h"
#include "ui/menu/CompanyStatsView.h"
#include "ui/menu/MainMenuPanel.h"
#include "ui/menu/UIManagerMenu.h"
#include "ui/garage/MyTrucksCustomizeShopListPanel.h"
#include "ui/garage/ShowroomTruckBuyButton.h"
#include "world/SpawnManager.h"
#include "world/TruckPool.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;
using screen_parts::GroupOf;
using screen_parts::SetInteractable;

namespace {

using PaintMode = MyTrucksCustomizePaintPanel::PaintMode;

// The item id a catalogue truck entry sells: its first item's.
std::string CatalogueItemId(const M::EconomyItem<M::EconomyTruck>& entry) {
    // The entry's own truck id is preferred over its purchase id. A truck without an ItemId
    // returns empty here and does not fall through to the line below.
    if (entry.EconomyItemList && !entry.EconomyItemList->empty())
        if (const auto truck = M::AsEconomyKind<M::EconomyTruck>(entry.EconomyItemList->front())) return truck->ItemId.value_or("");
    // Reached when the entry has no items or its first one is not a truck.
    return entry.PurchaseItemId.value_or("");
}

// Null while the backend, the game profile or its records are absent, which the record cards show
// as zeros. The pointer is borrowed from the profile, so the caller asks for it again each round
// instead of keeping it.
const M::PlayerPrefsData* Records() {
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    const auto& game = backend ? backend->pfProfile.profileGame : nullptr;
    return game ? game->playerPrefsData.get() : nullptr;
}

// Looked up on every call and never stored, so callers get null as soon as the manager, the camera
// or the component is gone. BloomEffect uses that null as its test for whether a flash can be
// shown.
platform::postfx::PostEffect* MainCameraGrading() {
    engine::Camera* camera = CameraManager::Instance ? CameraManager::Instance->mainCamera.get() : nullptr;
    return camera ? camera->gameObject().Get<platform::postfx::PostEffect>() : nullptr;
}

void SetMainCameraBlur(bool on) {
    engine::Camera* camera = CameraManager::Instance ? CameraManager::Instance->mainCamera.get() : nullptr;
    if (auto* blur = camera ? camera->gameObject().Get<platform::postfx::Blur>() : nullptr) blur->setEnabled(on);
}

// A group shown from nothing: it starts transparent and fades in.
void FadeInFromZero(const engine::Ref<engine::PanelGroup>& group, float seconds) { screen_parts::FadeFrom(group, 0, 1, seconds); }

// The flash's steps after its bright start: the threshold rises and the intensity falls.
constexpr std::array<std::pair<float, float>, 16> kBloomSteps{{{0.25f, 1.45f}, {0.3f, 1.4f}, {0.35f, 1.37f},
                                                               {0.37f, 1.35f}, {0.35f, 1.32f}, {0.4f, 1.3f},
                                                               {0.45f, 1.28f}, {0.5f, 1.26f}, {0.55f, 1.25f},
                                                               {0.6f, 1.23f}, {0.65f, 1.2f}, {0.75f, 1.15f},
                                                               {0.8f, 1.1f}, {0.85f, 1.0f}, {0.9f, 0.9f},
                                                               {0.95f, 0.7f}}};

}  // namespace

// ---- start and events ----

// The browsing list is the catalogue's trucks, starting at the one the player drives.
void UIManagerMenu::TakeBrowsingList() {
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    // The menu holds its own list of shared entries, and currentCarNumber is an index into that
    // list. Whatever replaces the list must set the index again.
    economyTruckList = backend ? backend->pfEconomy.truckList : decltype(economyTruckList){};
    // The index stays 0, the first catalogue truck, when there is no profile, the selected truck
    // is not in the inventory or the catalogue does not sell it.
    currentCarNumber = 0;
    if (!backend || !backend->pfProfile.profileGeneral) return;
    // The profile names one owned truck by its instance id, while the catalogue knows only item
    // ids. The inventory translates the first into the second.
    const std::string selected = backend->pfProfile.profileGeneral->SelectedTruckInstanceId.value_or("");
    std::string selectedItemId;
    for (const auto& truck : backend->pfInventory.truckList)
        if (truck && truck->ItemInstanceId == selected) selectedItemId = truck->ItemId.value_or("");
    // Without the test for an empty selectedItemId, a player with no known truck would match a
    // catalogue entry that has no id, since both are empty strings. If several entries sell the
    // same truck, the last one wins.
    for (std::size_t i = 0; i < economyTruckList.size(); ++i)
        if (economyTruckList[i] && !selectedItemId.empty() && CatalogueItemId(*economyTruckList[i]) == selectedItemId)
            currentCarNumber = static_cast<int>(i);
}

void UIManagerMenu::StartShowcase() {
    // The list comes first because SetActiveArrows works from its size and the index.
    TakeBrowsingList();
    SetActiveArrows();
    // The routine loops without an end, so it is started once here and not by the arrows.
    StartRoutine(DriveButtonTexts());
    // The leaderboard gets a function instead of a number, so the company value is worked out each
    // time it is asked for. The function captures nothing and does not depend on this menu object.
    if (PlayFabManager* backend = PlayFabManager::Instance.get())
        backend->pfLeaderboard.companyValueText = [] { return CompanyStatsView().GetCompanyStats().CompanyValue; };
}

void UIManagerMenu::AddShowcaseEvents() {
    _controls.Click(leftArrow, {this, &UIManagerMenu::OnLeftArrow});
    _controls.Click(rightArrow, {this, &UIManagerMenu::OnRightArrow});
    _controls.Click(onlineButton, {this, &UIManagerMenu::OnOnlineButton});
}

// This drops whatever is registered in _controls, not just the three clicks added above, so a hook
// that must outlive the showcase needs a holder of its own.
void UIManagerMenu::RemoveShowcaseEvents() {
    _controls.RemoveAll();
}

// ---- drive button texts ----

engine::Routine UIManagerMenu::DriveButtonTexts() {
    const auto card = [this](const char* title, std::string value) {
        if (drivebuttonText1) drivebuttonText1->setText(title);
        if (drivebuttonText2) drivebuttonText2->setText(std::move(value));
    };
    const auto fade = [this](float to) {
        if (driveButtonTextParent) GroupFade::To(driveButtonTextParent, to, kRecordFadeSeconds);
    };
    // A full round lasts 10 seconds: four cards of 2 seconds, each followed by a half-second gap.
    // Records are read at the top of the round, so a new record appears from the next round on.
    while (true) {
        const M::PlayerPrefsData* records = Records();
        const int speed = records ? records->SpeedRecord : 0, drift = records ? records->BestDrift : 0,
                  jump = records ? records->BestJump : 0;
        // The values are turned into text once per round, so a change of unit or multiplier also
        // waits for the next round. The multiplier applies to the speed alone, and the unit
        // follows the number without a space. Drift and jump stay in metres.
        const std::array<std::pair<const char*, std::string>, 4> cards{{
            {"ONLINE PLAYERS", NumberFloatManager::NumberWithComma(randomPlayerCount)},
            {"SPEED RECORD", NumberFloatManager::NumberWithComma(static_cast<float>(speed) * mileMultiplier) + currentUnitName},
            {"BEST DRIFT", NumberFloatManager::NumberWithComma(drift) + "M"},
            {"BEST JUMP", NumberFloatManager::NumberWithComma(jump) + "M"},
        }};
        for (std::size_t i = 0; i < cards.size(); ++i) {
            // The gap is as long as the fade, so the old card is gone before its text is replaced.
            // The first card skips it because the wait after the loop has already covered the last
            // card of the round before.
            if (i > 0) co_await engine::Wait::GameSeconds(kRecordFadeSeconds);
            // The fade starts before the new text is set, but nothing suspends between the two
            // calls, so the old text does not come back into view.
            fade(1);
            card(cards[i].first, cards[i].second);
            // The 2 seconds include the half-second fade-in, which leaves about 1.5 seconds at
            // full opacity.
            co_await engine::Wait::GameSeconds(kRecordCardSeconds);
            fade(0);
        }
        co_await engine::Wait::GameSeconds(kRecordFadeSeconds);
    }
}

// ---- bloom flash ----

void UIManagerMenu::BloomEffect() {
    if (MainCameraGrading()) StartRoutine(BloomFlash());
}

// The flash lasts about 0.68 seconds: the bright start and the 16 steps of kBloomSteps each hold
// for 0.04 seconds, then the bloom goes off.
engine::Routine UIManagerMenu::BloomFlash() {
    const auto set = [](bool on, float threshold, float intensity) {
        // The grading is fetched again at each step because the camera may go away during a wait.
        // The remaining steps then do nothing.
        platform::postfx::PostEffect* grading = MainCameraGrading();
        if (!grading) return;
        grading->bloom = on;
        grading->bloomThreshold = threshold;
        grading->bloomIntensity = intensity;
    };
    set(true, 0.2f, 1.5f);
    for (const auto& [threshold, intensity] : kBloomSteps) {
        co_await engine::Wait::GameSeconds(kBloomStepSeconds);
        set(true, threshold, intensity);
    }
    // The last step, threshold 0.95 and intensity 0.7, is held as long as the others before the
    // bloom is switched off.
    co_await engine::Wait::GameSeconds(kBloomStepSeconds);
    set(false, 1.f, 0.5f);
}

// ---- browsing ----

std::string UIManagerMenu::BrowsedItemId() const {
    // An empty id means "no truck" to the callers: CarBoughtPanelState stops on it and leaves the
    // card as it was.
    if (currentCarNumber < 0 || currentCarNumber >= static_cast<int>(economyTruckList.size())) return {};
    const auto& entry = economyTruckList[static_cast<std::size_t>(currentCarNumber)];
    return entry ? CatalogueItemId(*entry) : std::string{};
}

void UIManagerMenu::OnLeftArrow() {
    // The direction must be set before the call, as UpdateShowingCar reads it to find the next
    // index.
    currentDirection = -1;
    UpdateShowingCar();
    if (MediationManager::Instance) MediationManager::Instance->ShowInterstitial();
}

void UIManagerMenu::OnRightArrow() {
    currentDirection = 1;
    UpdateShowingCar();
    if (MediationManager::Instance) MediationManager::Instance->ShowInterstitial();
}

void UIManagerMenu::SetActiveArrows() {
    // The last index is -1 for an empty list, so index 0 turns off both arrows. With three trucks,
    // index 0 turns off the left arrow, 1 leaves both on and 2 turns off the right one. A single
    // truck turns off both.
    const int last = static_cast<int>(economyTruckList.size()) - 1;
    SetInteractable(leftArrow, true);
    SetInteractable(rightArrow, true);
    // An empty catalogue has nothing to browse to.
    if (currentCarNumber >= last) SetInteractable(rightArrow, false);
    if (currentCarNumber <= 0) SetInteractable(leftArrow, false);
}

void UIManagerMenu::UpdateShowingCar() {
    const int next = currentCarNumber + currentDirection;
    // The arrows keep the index in the list; a press that would leave it (an empty catalogue) shows nothing.
    if (next < 0 || next >= static_cast<int>(economyTruckList.size())) return;
    // This cover stays up until CarLoadFinished takes it down.
    if (carLoadingPanel) carLoadingPanel->SetActive(true);
    // Cleared before CarBoughtPanelState, which sets it again only for a truck the player owns.
    boughtCarDelay = false;
    // The index must be stored before the calls below, since the lock state, the price and the buy
    // button all read the browsed truck through it.
    currentCarNumber = next;
    // This also writes the browsed truck into the spawner's stii, so it has to come before the
    // spawner is asked to show a truck at the end.
    CarBoughtPanelState();
    if (showroomTruckBuyButton) showroomTruckBuyButton->Set(BrowsedItemId());
    // Both arrows stay off while the truck loads, so a second press cannot move the index under
    // it. CarLoadFinished turns them back on through SetActiveArrows.
    SetInteractable(leftArrow, false);
    SetInteractable(rightArrow, false);
    // Parts picked for the truck shown before are not carried over to this one.
    ClearShopListItems();
    // The main menu's orbit follows the player's finger every frame, so it needs no start here.
    if (SpawnManager::Instance) SpawnManager::Instance->OnShowMenuTruck();
}

void UIManagerMenu::ClearShopList() {
    if (myTrucksCustomizeShopListPanel) myTrucksCustomizeShopListPanel->ClearShopList();
}

void UIManagerMenu::ClearShopListItems() {
    if (myTrucksCustomizeShopListPanel) myTrucksCustomizeShopListPanel->ClearShopListItems();
}

void UIManagerMenu::CarBoughtPanelState() {
    const std::string itemId = BrowsedItemId();
    if (itemId.empty()) return;
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    const M::InventoryTruck* owned = nullptr;
    if (backend)
        for (const auto& truck : backend->pfInventory.truckList)
            if (truck && truck->ItemId == itemId) {
                // With several copies of the same model, the first in the inventory is shown,
                // which need not be the one the player has selected.
                owned = truck.get();
                break;
            }
    // Switches the four buttons and their look together: off means no presses and an opacity of
    // 0.2, so the buttons stay visible behind the lock.
    const auto setCardButtons = [this](bool on) {
        SetInteractable(driveButton, on);
        SetInteractable(upgradeButton, on);
        SetInteractable(customizeButton, on);
        SetInteractable(avatarButton, on);
        if (carButtons) carButtons->setOpacity(on ? 1.f : kDimmedCarButtons);
    };
    if (owned) {
        // An owned truck goes to the spawner by its instance id, a locked one further down by its
        // catalogue item id. Code that reads stii has to expect both kinds.
        if (SpawnManager::Instance) SpawnManager::Instance->stii = owned->ItemInstanceId.value_or("");
        if (carLockedParent) carLockedParent->SetActive(false);
        boughtCarDelay = true;
        setCardButtons(true);
    } else {
        if (SpawnManager::Instance) SpawnManager::Instance->stii = itemId;
        // The price is set on every locked truck, outside the test below, because the overlay may
        // still be up from the truck before.
        SetCarPrice(itemId);
        // Going from one locked truck to another leaves the overlay up, so its fade is not played
        // again and the buttons are already off. Only the step from an unlocked card to a locked
        // one runs this block.
        if (carLockedParent && !carLockedParent->activeSelf()) {
            carLockedParent->SetActive(true);
            FadeInFromZero(GroupOf(carLockedParent), kLockFadeSeconds);
            setCardButtons(false);
        }
    }
    // This asks for visibility including the parents, unlike the activeSelf test above: a lock
    // switched on under a hidden parent counts as not locked here.
    activeLocked = carLockedParent && carLockedParent->activeInHierarchy();
}

void UIManagerMenu::SetCarPrice(const std::string& itemId) {
    for (const auto& entry : economyTruckList) {
        // Ids are compared through CatalogueItemId, the same way BrowsedItemId makes them, so the
        // two agree even for entries that fall back to the purchase id. An entry without a sale
        // price is passed over and the search goes on. With no match the old price text stays.
        if (!entry || CatalogueItemId(*entry) != itemId || !entry->SalePrice) continue;
        if (UIManager::Instance && carPriceCurrencyImage)
            UIManager::Instance->SetCurrencySpriteAsync(entry->SalePrice->CurrencyCode, carPriceCurrencyImage.get());
        UIManager::SetCurrencyText(entry->PurchaseItemId.value_or(""), *entry->SalePrice, carPriceText.get());
        return;
    }
}

void UIManagerMenu::CarLoadFinished() {
    // Gives back the arrows that UpdateShowingCar turned off. This and the cover below do not
    // depend on a truck being there, so the menu becomes usable again either way.
    SetActiveArrows();
    TruckPool* truck = SpawnManager::Instance ? SpawnManager::Instance->currentTruckPool.get() : nullptr;
    if (truck && carSpawnTransform) truck->SetPoint(carSpawnTransform.get());
    // The body is handed to the physics only after the truck has been put on its spot, so it
    // starts moving from there.
    if (truck && truck->RCC)
        if (auto* body = truck->RCC->gameObject().Get<engine::Rigidbody>()) body->kinematic = false;
    if (carLoadingPanel) carLoadingPanel->SetActive(false);
    if (truck && truck->RCC && truck->RCC->lightsController)
        truck->RCC->lightsController->ChangeBrakeLightStatus(LightsController::BrakeLightStatus::backLightOn);
    // UpdateTruckMaterial paints these three stored materials, so they have to be taken again for
    // each truck that arrives. Rim, interior and LED are not stored; the preview reads them from
    // the spawner's current truck.
    if (truck && truck->TruckProperties) {
        bodyMaterial = truck->TruckProperties->bodyMaterial;
        hoodMaterial = truck->TruckProperties->hoodMaterial;
        roofMaterial = truck->TruckProperties->roofMaterial;
    }
}

// ---- paint preview ----

void UIManagerMenu::UpdateTruckMaterial(engine::Color colour) {
    // The paint page says which part is being painted, so without it the colour has no target.
    if (!myTrucksCustomizePaintPanel) return;
    const auto paint = [colour](const engine::Ref<engine::Material>& material, const char* property) {
        if (material) material->SetColor(property, colour);
    };
    const TruckPool* truck = SpawnManager::Instance ? SpawnManager::Instance->currentTruckPool.get() : nullptr;
    const TruckProperties* properties = truck ? truck->TruckProperties.get() : nullptr;
    switch (myTrucksCustomizePaintPanel->currentPaintMode) {
        case PaintMode::FullBody:
            // The loop runs over the addresses of the fields, so no references are copied while
            // the colour is being dragged.
            for (const auto* material : {&bodyMaterial, &hoodMaterial, &roofMaterial}) paint(*material, "_Color");
            break;
        case PaintMode::Hood: paint(hoodMaterial, "_Color"); break;
        case PaintMode::Roof: paint(roofMaterial, "_Color"); break;
        case PaintMode::Rim:
            if (properties) paint(properties->rimMaterial, "_Color");
            break;
        case PaintMode::Vinyl:
            // The vinyl has a colour property of its own on the same three materials, so
            // previewing it leaves the body paint in "_Color" untouched.
            for (const auto* material : {&bodyMaterial, &hoodMaterial, &roofMaterial}) paint(*material, "_OverlayColor");
            break;
        // The interior and the LED show their colour where the spawner and the category's preview put it, so a
        // dragged colour and the one shown once it is let go are the same.
        case PaintMode::Interior:
            if (properties) paint(properties->interiorMaterial, "_Color");
            break;
        case PaintMode::Led:
            // The LED colour sits on the projector's material, so a truck without a projector is
            // skipped.
            if (properties && properties->ledProjector) paint(properties->ledProjector->material, "_Color");
            break;
        default: break;
    }
}

// ---- drive panel and online ----

void UIManagerMenu::DriveButtonCarSelect() {
    if (carSelectPanel) carSelectPanel->SetActive(false);
    if (drivePanel) drivePanel->SetActive(true);
    if (drivePanelBackground) drivePanelBackground->SetActive(true);
    // The panel was switched on above, before its fade is started.
    FadeInFromZero(GroupOf(drivePanel), kDrivePanelFadeSeconds);
    if (auto* background = drivePanelBackground ? drivePanelBackground->Get<engine::Image>() : nullptr) {
        // The background starts fully clear and darkens to 40% black in 0.6 seconds, in step with
        // the panel's own fade.
        background->setColor(engine::Color{0, 0, 0, 0});
        engine::Tween::ColorTo(background, [background] { return background->color(); },
                               [background](engine::Color c) { background->setColor(c); }, engine::Color{0, 0, 0, 0.4f},
                               kDrivePanelFadeSeconds);
    }
    SetMainCameraBlur(true);
    StartRoutine(SlideInDriveButtons());
    if (performanceBarsParent) performanceBarsParent->SetActive(false);
    // DrivePanelBackButton sets this back to "mainMenu"; the two methods have to stay a pair, as
    // do the blur and the performance bars they switch.
    lastPanel = "drivePanel";
}

engine::Routine UIManagerMenu::SlideInDriveButtons() {
    engine::RectTransform* freeroam = freeroamButton ? freeroamButton->gameObject().Get<engine::RectTransform>() : nullptr;
    engine::RectTransform* online = onlineButton ? onlineButton->gameObject().Get<engine::RectTransform>() : nullptr;
    // The resting places are measured once: a second opening starts from the first measurement.
    if (driveButtonPosX == 0 && freeroam) driveButtonPosX = freeroam->anchorOffset().x;
    // Zero stands for "not measured yet". Both measurements must come before moveAway, which
    // shifts the buttons by 400: a button resting at 120 is put at 520 and slides back to 120.
    if (onlineButtonPosX == 0 && online) onlineButtonPosX = online->anchorOffset().x;
    const auto moveAway = [](engine::RectTransform* button, float restX) {
        if (button) button->setAnchorOffset({restX + kSlideDistance, button->anchorOffset().y});
    };
    // The fade takes 0.6 seconds and the slide 0.7, so a button is fully visible just before it
    // comes to rest.
    const auto slideIn = [](engine::RectTransform* button, const engine::Ref<engine::PanelGroup>& pivot, float restX) {
        if (pivot) GroupFade::To(pivot, 1, kDrivePanelFadeSeconds);
        if (button) engine::Tween::AnchorOffset(button, {restX, button->anchorOffset().y}, kSlideSeconds);
    };
    moveAway(freeroam, driveButtonPosX);
    // The online button is moved and made transparent before the wait below, otherwise it would
    // stand at its resting place until its own slide begins.
    moveAway(online, onlineButtonPosX);
    if (freeroamButtonPivot) freeroamButtonPivot->setOpacity(0);
    if (onlineButtonPivot) onlineButtonPivot->setOpacity(0);
    slideIn(freeroam, freeroamButtonPivot, driveButtonPosX);
    // The online button follows 0.28 seconds behind and comes to rest about 0.98 seconds after the
    // first one set off.
    co_await engine::Wait::GameSeconds(kOnlineSlideDelaySeconds);
    slideIn(online, onlineButtonPivot, onlineButtonPosX);
}

void UIManagerMenu::DrivePanelBackButton() {
    if (carSelectPanel) carSelectPanel->SetActive(true);
    if (drivePanel) drivePanel->SetActive(false);
    // The dark background and the drive panel go at once; only the returning truck card fades,
    // from zero over half a second.
    if (drivePanelBackground) drivePanelBackground->SetActive(false);
    FadeInFromZero(GroupOf(carSelectPanel), kRecordFadeSeconds);
    SetMainCameraBlur(false);
    if (performanceBarsParent) performanceBarsParent->SetActive(true);
    lastPanel = "mainMenu";
}

void UIManagerMenu::OnOnlineButton() {
    if (MainMenuPanel::Instance) MainMenuPanel::Instance->gameObject().SetActive(false);
    Events::UIMenu::ShowOnlinePanel.Call();
    FadeInFromZero(joinRoomPanel, kRecordFadeSeconds);
    if (joinRoomPanel) {
        // Input is switched on right after the fade is started, so the room panel takes presses
        // while it is still fading in and keeps them from what lies behind it.
        joinRoomPanel->setInteractable(true);
        joinRoomPanel->setBlocksInput(true);
    }
    if (topBar) topBar->SetActive(false);
}

}  // namespace Jov
