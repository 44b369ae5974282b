#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "models/world/CityType.h"
#include "models/world/CountryType.h"

namespace engine {
class Image;
class PanelGroup;
class Transform;
}  // namespace engine

namespace Jov {

class CitySelectionButton;
class CountrySelectionButton;

// The first-garage choice of profile creation: the country list, then the city list, then the map, each a
// group of its own with one shown at a time.
class FirstGarageMapPanel : public engine::Component {
public:
    using CountryType = MAVO3::Server::Domain::Models::CountryType;
    using CityType = MAVO3::Server::Domain::Models::CityType;

    void OnEnabled() override;
    void OnDisabled() override;

    void ShowPanelWithFade(const engine::Ref<engine::PanelGroup>& group);
    void HidePanelWithFade(std::function<void()> onComplete);

    // Makes or reuses one item per entry, in order, and hides the items left over.
    void SetCountries(const std::vector<CountryType>& countries);
    void SetCities(const std::vector<std::pair<CountryType, CityType>>& cities);

    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::PanelGroup> countrySelectionPanel;
    engine::Ref<engine::PanelGroup> citySelectionPanel;
    engine::Ref<engine::PanelGroup> mapPanel;
    engine::Ref<engine::PanelGroup> activeCanvasGroup;
    engine::Ref<CountrySelectionButton> countryTemplate;
    engine::Ref<engine::Transform> countryContentParent;
    std::vector<engine::Ref<CountrySelectionButton>> countryItemList;
    engine::Ref<CitySelectionButton> cityTemplate;
    engine::Ref<engine::Transform> cityContentParent;
    std::vector<engine::Ref<CitySelectionButton>> cityItemList;

    ENGINE_COPYABLE_DECLARED;

private:
    void OnShowFirstGarageMapPanel();
    void OnShowCountrySelectionPanel();
    void OnShowCitySelectionPanel(CountryType country);
    EventHooks _hooks;
};

}  // namespace Jov
