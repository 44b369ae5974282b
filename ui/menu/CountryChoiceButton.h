#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Delegate.h"
#include "engine/Ref.h"
#include "models/world/CountryType.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace Jov {

// A list item of the first-garage choice that stands under a country: named after the country, showing its
// flag, with one click of its own. The country and city items build on it.
class CountryChoiceButton : public engine::Component {
public:
    // The country's member name.
    std::string ItemId;
    engine::Ref<engine::Image> countryFlagImage;
    engine::Ref<engine::Button> selectButton;

    ENGINE_COPYABLE_DECLARED;

protected:
    // `ItemId` and the object's name become the country's member name; its flag sprite goes into the flag image.
    void ShowCountry(MAVO3::Server::Domain::Models::CountryType country);
    // The button's listeners are replaced by `click`, so however often the item is set it has one.
    void ReplaceClick(engine::Delegate<> click);
};

}  // namespace Jov
