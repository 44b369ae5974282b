/*
 * Fills a board of text fields and one logo image from the caches of PlayFabManager. Refresh
 * writes the whole board and answers two of the three hooked events; the third redraws the logo
 * alone. No values are stored here, so each pass reads the backend again. The fields are written
 * in a fixed order, and the first missing source ends the pass and leaves the later fields with
 * their former text.
 */
#include "ui/menu/GarageUiController.h"

#include <string>

#include "backend/PlayFabManager.h"
#include "core/events/groups/GamePlay.h"
#include "core/events/groups/PlayFab.h"
#include "core/events/groups/UIMenu.h"
#include "core/helpers/NumberFloatManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/inventory/InventoryCharacter.h"
#include "models/profile/PlayerPrefsData.h"
#include "models/profile/ProfileGame.h"
#include "models/profile/ProfileGeneral.h"
#include "models/profile/ProfileStatistics.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/UIManager.h"
#include "ui/menu/CompanyStatsView.h"
#include "ui/menu/UIManagerMenu.h"

namespace Jov {

using screen_parts::SetText;

namespace M = MAVO3::Server::Domain::Models;


// A player still creating a profile has no company to show.
void GarageUiController::OnStarted() {
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    // The conditional gives a temporary whose life the reference extends, so general can be used
    // until the method ends; it is null both without a backend and without a profile.
    const auto& general = backend ? backend->pfProfile.profileGeneral : nullptr;
    if (general && general->ProfileState == M::ProfileState::Create) gameObject().SetActive(false);
}

void GarageUiController::OnEnabled() {
    // The hooks last from enable to disable, so a switched-off board misses these events and shows
    // its former text until the next one.
    _hooks.Add(Events::GamePlay::GarageEntered, {this, &GarageUiController::OnGarageEntered});
    _hooks.Add(Events::UIMenu::ShowMyTrucksTowPopUpPanel, {this, &GarageUiController::OnSelectedTruckChanged});
    _hooks.Add(Events::PlayFab::OnCharacterChanged, {this, &GarageUiController::OnCharacterChanged});
}

void GarageUiController::OnDisabled() {
    _hooks.RemoveAll();
}

void GarageUiController::OnSelectedTruckChanged() {
    engine::Log::Info("Selected Truck Changed");
    Refresh();
}

void GarageUiController::OnCharacterChanged(const std::string&) { SetCharacterLogo(); }

bool GarageUiController::SetCharacterLogo() {
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    const auto& general = backend ? backend->pfProfile.profileGeneral : nullptr;
    if (!general) return false;
    // The profile names the character by instance id, while the sprite is asked for by item id, so
    // the owned list is searched to get from one to the other.
    for (const auto& character : backend->pfInventory.characterList)
        if (character && character->ItemInstanceId == general->CharacterId) {
            if (_companyLogoImg && UIManager::Instance)
                UIManager::Instance->SetImageSpriteAsync(character->ItemId.value_or(""), _companyLogoImg.get());
            // True means the character was found, even when no image or UIManager was there to
            // draw it, so Refresh still goes on to the numbers.
            return true;
        }
    return false;
}

void GarageUiController::SetCompanyLogoImage() {
    const CompanyStatsData stats = CompanyStatsView().GetCompanyStats();
    if (_companyLogoImg && UIManager::Instance) UIManager::Instance->SetImageSpriteAsync(stats.CompanyLogoName, _companyLogoImg.get());
}

void GarageUiController::Refresh() {
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    if (!backend) return;
    SetText(_companyNameText, backend->pfAuthentication.DisplayName);
    // Without a selected character the pass stops here, with only the name written.
    if (!SetCharacterLogo()) return;
    SetText(_companyValueText, CompanyStatsView().GetCompanyStats().CompanyValue);
    const auto& statistics = backend->pfProfile.profileStatistics;
    if (!statistics) return;
    SetText(_totalXpText, std::to_string(statistics->Experience) + "XP");
    // Owned over catalogue: 3 trucks held of 12 offered reads "3/12".
    SetText(carsOwnedText, std::to_string(backend->pfInventory.truckList.size()) + "/" +
                               std::to_string(backend->pfEconomy.truckList.size()));
    const auto& game = backend->pfProfile.profileGame;
    if (!game || !game->playerPrefsData) return;
    const M::PlayerPrefsData& records = *game->playerPrefsData;
    SetText(bestDriftText, NumberFloatManager::NumberWithComma(records.BestDrift) + "M");
    SetText(bestJumpText, NumberFloatManager::NumberWithComma(records.BestJump) + "M");
    const UIManagerMenu* menu = UIManagerMenu::Instance.get();
    // Factor and unit name come from the same menu object, so number and label agree: with a
    // factor of 0.5 a record of 200 is shown as 100. Without a menu the stored number stands as
    // KMH.
    const float mile = menu ? menu->mileMultiplier : 1.f;
    SetText(speedRecordText, NumberFloatManager::NumberWithComma(static_cast<float>(records.SpeedRecord) * mile) +
                                 (menu ? menu->currentUnitName : std::string("KMH")));
}

ENGINE_COPYABLE_DEFINE(GarageUiController, engine::Component, _companyNameText, _companyValueText, _totalXpText,
                       carsOwnedText, bestJumpText, bestDriftText, speedRecordText, _companyLogoImg);

}  // namespace Jov
