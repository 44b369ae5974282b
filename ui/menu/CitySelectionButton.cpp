#include "ui/menu/CitySelectionButton.h"

#include "core/events/groups/UIInitialize.h"
#include "core/events/groups/UITutorial.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIManager.h"

namespace Jov {

ENGINE_COPYABLE_DEFINE(CitySelectionButton, engine::Component, ItemId, countryFlagImage, cityImage, cityNameText,
                       selectedHover, selectButton, _city);

namespace M = MAVO3::Server::Domain::Models;

void CitySelectionButton::Set(M::CountryType country, M::CityType city) {
    _city = city;
    ItemId = std::string(M::ModelEnum::Name(country));
    gameObject().setName(ItemId);
    const std::string cityName(M::ModelEnum::Name(city));
    if (UIManager::Instance) {
        if (countryFlagImage) UIManager::Instance->SetImageSpriteAsync(ItemId, countryFlagImage.get());
        if (cityImage) UIManager::Instance->SetImageSpriteAsync(cityName, cityImage.get());
    }
    if (cityNameText) cityNameText->setText(cityName);
    if (selectButton) {
        selectButton->onClick.RemoveAllListeners();
        selectButton->onClick.AddListener([this] { Pick(); });
    }
}

void CitySelectionButton::SetSelected(bool state) {
    if (selectedHover) selectedHover->setEnabled(state);
}

void CitySelectionButton::Pick() {
    Events::UIInitialize::CitySelected.Call(_city);
    SetSelected(true);
    Events::UITutorial::ShowTutorialSelectCityConfirmPanel.Call();
}

}  // namespace Jov
