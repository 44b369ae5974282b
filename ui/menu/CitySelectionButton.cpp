/*
 * Shows one city as a choice and reports a click on it. Set stores the city for Pick to send
 * later, and uses the enum value's name both as sprite name and as label. It has to run before a
 * pick means anything.
 */
#include "ui/menu/CitySelectionButton.h"

#include "core/events/groups/UIInitialize.h"
#include "core/events/groups/UITutorial.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIManager.h"

namespace Jov {

ENGINE_COPYABLE_DEFINE(CitySelectionButton, CountryChoiceButton, cityImage, cityNameText, selectedHover, _city);

namespace M = MAVO3::Server::Domain::Models;

void CitySelectionButton::Set(M::CountryType country, M::CityType city) {
    _city = city;
    ShowCountry(country);
    const std::string cityName(M::ModelEnum::Name(city));
    if (UIManager::Instance && cityImage) UIManager::Instance->SetImageSpriteAsync(cityName, cityImage.get());
    if (cityNameText) cityNameText->setText(cityName);
    ReplaceClick([this] { Pick(); });
}

void CitySelectionButton::SetSelected(bool state) {
    if (selectedHover) selectedHover->setEnabled(state);
}

void CitySelectionButton::Pick() {
    // Marking after the event keeps this tile marked even if a listener clears the marks during
    // the call.
    Events::UIInitialize::CitySelected.Call(_city);
    SetSelected(true);
    Events::UITutorial::ShowTutorialSelectCityConfirmPanel.Call();
}

}  // namespace Jov
