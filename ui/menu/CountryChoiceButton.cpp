/*
 * Gives a list item its country's name and flag and binds its button to one click; derived items
 * call both helpers from their own set-up.
 */
#include "ui/menu/CountryChoiceButton.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "models/json/ModelEnum.h"
#include "ui/framework/UIManager.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;

ENGINE_COPYABLE_DEFINE(CountryChoiceButton, engine::Component, ItemId, countryFlagImage, selectButton);

void CountryChoiceButton::ShowCountry(M::CountryType country) {
    ItemId = std::string(M::ModelEnum::Name(country));
    gameObject().setName(ItemId);
    // The sprite is asked for by the same name the object carries; without a manager the item is
    // still named.
    if (UIManager::Instance && countryFlagImage)
        UIManager::Instance->SetImageSpriteAsync(ItemId, countryFlagImage.get());
}

void CountryChoiceButton::ReplaceClick(engine::Delegate<> click) {
    if (!selectButton) return;
    selectButton->onClick.RemoveAllListeners();
    selectButton->onClick.AddListener(std::move(click));
}

}  // namespace Jov
