#include "ui/menu/CountryChoiceButton.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "models/json/ModelEnum.h"
#include "ui/framework/UIManager.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;

void CountryChoiceButton::CopyFieldsTo(engine::Component& copy, const engine::CopyMap& map) const {
    engine::Component::CopyFieldsTo(copy, map);
    auto& to = static_cast<CountryChoiceButton&>(copy);
    using engine::CopyField;
    CopyField(to.ItemId, ItemId, map);
    CopyField(to.countryFlagImage, countryFlagImage, map);
    CopyField(to.selectButton, selectButton, map);
}

void CountryChoiceButton::ShowCountry(M::CountryType country) {
    ItemId = std::string(M::ModelEnum::Name(country));
    gameObject().setName(ItemId);
    if (UIManager::Instance && countryFlagImage)
        UIManager::Instance->SetImageSpriteAsync(ItemId, countryFlagImage.get());
}

void CountryChoiceButton::ReplaceClick(engine::Delegate<> click) {
    if (!selectButton) return;
    selectButton->onClick.RemoveAllListeners();
    selectButton->onClick.AddListener(std::move(click));
}

}  // namespace Jov
