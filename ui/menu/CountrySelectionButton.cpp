/*
 * Fills one country item and reports its click: Set keeps the country and has the base class name
 * the item, show the flag and bind the click, which later sends the kept country out as an event.
 */
#include "ui/menu/CountrySelectionButton.h"

#include <algorithm>
#include <cctype>

#include "core/events/groups/UIInitialize.h"
#include "core/events/groups/UITutorial.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/menu/SelectionLook.h"

namespace Jov {

ENGINE_COPYABLE_DEFINE(CountrySelectionButton, CountryChoiceButton, backgroundImagePassive, backgroundImageActive,
                       countryNameTextPassive, countryNameTextActive, _country);

namespace M = MAVO3::Server::Domain::Models;

void CountrySelectionButton::Set(M::CountryType country) {
    _country = country;
    // This has to come first: the caption below is made from the ItemId it sets.
    ShowCountry(country);
    // Member names are plain ASCII, so a byte-wise upper case is the whole of it.
    std::string upper = ItemId;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (countryNameTextPassive) countryNameTextPassive->setText(upper);
    if (countryNameTextActive) countryNameTextActive->setText(upper);
    ReplaceClick([this] { Pick(); });
}

void CountrySelectionButton::SetSelected(bool state) {
    SelectionLook::Show(backgroundImagePassive.get(), backgroundImageActive.get(), state);
}

void CountrySelectionButton::Pick() {
    // The choice is announced before the item lights itself, so a listener that clears the items'
    // selection during the call does not clear this one.
    Events::UIInitialize::CountrySelected.Call(_country);
    SetSelected(true);
    Events::UITutorial::ShowTutorialSelectCountryConfirmPanel.Call();
}

}  // namespace Jov
