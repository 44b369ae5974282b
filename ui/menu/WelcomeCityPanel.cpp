#include "ui/menu/WelcomeCityPanel.h"

#include <string>

#include "core/events/groups/GamePlay.h"
#include "core/events/groups/UIGamePlay.h"
#include "core/localization/LocalizationManager.h"
#include "engine/ui/Text.h"
#include "models/json/ModelEnum.h"
#include "models/world/CityType.h"
#include "models/world/VillageType.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;

ENGINE_COPYABLE_DEFINE(WelcomeCityPanel, engine::Component, welcomeCityText, isLocal);

namespace {

// The member name of the place greeted: the village when there is one, else the city; empty for neither.
std::string PlaceName(M::CityType city, M::VillageType village) {
    if (village != M::VillageType::None) return std::string(M::ModelEnum::Name(village));
    if (city != M::CityType::None) return std::string(M::ModelEnum::Name(city));
    return {};
}

}  // namespace

void WelcomeCityPanel::OnEnabled() {
    _hooks.Add(Events::GamePlay::EnteredCity, {this, &WelcomeCityPanel::OnEnteredCity});
    _hooks.Add(Events::UIGamePlay::ChangeWelcomeText, {this, &WelcomeCityPanel::OnChangeWelcomeText});
}

void WelcomeCityPanel::OnDisabled() {
    _hooks.RemoveAll();
}

// One lookup for the place that wins, so two lookups finishing in either order cannot greet the city.
void WelcomeCityPanel::OnEnteredCity(M::CityType city, M::VillageType village) {
    const std::string place = PlaceName(city, village);
    if (place.empty() || !welcomeCityText || !LocalizationManager::Instance) return;
    LocalizationManager::Instance->SetTextAsync("Welcome_to_" + place, welcomeCityText.get(), "");
}

void WelcomeCityPanel::OnChangeWelcomeText(M::CityType city, M::VillageType village) {
    const std::string place = PlaceName(city, village);
    if (!place.empty() && welcomeCityText) welcomeCityText->setText("Welcome to " + place);
}

}  // namespace Jov
