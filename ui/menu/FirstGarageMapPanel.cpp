/*
 * Runs the first-garage choice as a set of page groups, with events deciding which one fades in.
 * The opening event prepares the map, brings in the country group and raises the country event;
 * the country and city events then switch groups through SubPanelFade. The two item lists are
 * filled separately by SetCountries and SetCities, which reuse the items they already hold. The
 * event hooks last only from enabling to disabling.
 */
#include "ui/menu/FirstGarageMapPanel.h"

#include "core/events/groups/UIInitialize.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "ui/gameplay/MapPanel.h"
#include "ui/menu/CitySelectionButton.h"
#include "ui/menu/CountrySelectionButton.h"
#include "ui/menu/ItemList.h"
#include "ui/framework/SubPanelFade.h"

namespace Jov {

ENGINE_COPYABLE_DEFINE(FirstGarageMapPanel, engine::Component, backgroundImage, countrySelectionPanel,
                       citySelectionPanel, mapPanel, activeCanvasGroup, countryTemplate, countryContentParent,
                       countryItemList, cityTemplate, cityContentParent, cityItemList);

void FirstGarageMapPanel::OnEnabled() {
    _hooks.Add(Events::UIInitialize::ShowFirstGarageMapPanel, {this, &FirstGarageMapPanel::OnShowFirstGarageMapPanel});
    _hooks.Add(Events::UIInitialize::ShowCountrySelectionPanel,
               {this, &FirstGarageMapPanel::OnShowCountrySelectionPanel});
    _hooks.Add(Events::UIInitialize::ShowCitySelectionPanel, {this, &FirstGarageMapPanel::OnShowCitySelectionPanel});
}

void FirstGarageMapPanel::OnDisabled() {
    _hooks.RemoveAll();
}

void FirstGarageMapPanel::ShowPanelWithFade(const engine::Ref<engine::PanelGroup>& group) {
    SubPanelFade::Switch(this, group);
}

void FirstGarageMapPanel::HidePanelWithFade(std::function<void()> onComplete) {
    SubPanelFade::Hide(activeCanvasGroup, std::move(onComplete));
}

void FirstGarageMapPanel::SetCountries(const std::vector<CountryType>& countries) {
    // Hiding everything first is what clears leftovers: after five countries, a list of three
    // shows items 0 to 2 again and leaves 3 and 4 hidden.
    ItemList::HideAll(countryItemList);
    for (std::size_t j = 0; j < countries.size(); ++j) {
        CountrySelectionButton* item = ItemList::At(countryItemList, j, countryTemplate, countryContentParent);
        // Without an item for this place the fill stops: earlier entries stay shown and the later
        // ones stay hidden.
        if (!item) return;
        item->Set(countries[j]);
        item->gameObject().SetActive(true);
    }
}

void FirstGarageMapPanel::SetCities(const std::vector<std::pair<CountryType, CityType>>& cities) {
    ItemList::HideAll(cityItemList);
    for (std::size_t j = 0; j < cities.size(); ++j) {
        CitySelectionButton* item = ItemList::At(cityItemList, j, cityTemplate, cityContentParent);
        if (!item) return;
        item->Set(cities[j].first, cities[j].second);
        item->gameObject().SetActive(true);
    }
}

// The map itself is the map panel's, on the map group's object: it listens from here on, so a tap on the map
// can pick the first garage.
void FirstGarageMapPanel::OnShowFirstGarageMapPanel() {
    if (mapPanel)
        if (auto* map = mapPanel->gameObject().Get<MapPanel>()) map->Init();
    ShowPanelWithFade(countrySelectionPanel);
    // This panel hooks the event itself, so the country group is asked for again by
    // OnShowCountrySelectionPanel.
    Events::UIInitialize::ShowCountrySelectionPanel.Call();
}

void FirstGarageMapPanel::OnShowCountrySelectionPanel() { ShowPanelWithFade(countrySelectionPanel); }

// The country is ignored here: the switch does not fill the city list, which is the work of
// SetCities.
void FirstGarageMapPanel::OnShowCitySelectionPanel(CountryType) { ShowPanelWithFade(citySelectionPanel); }

}  // namespace Jov
